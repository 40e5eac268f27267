/*
 * Applies the picture window's actions to the digitiser's names in AppState without touching any
 * widget. The window calls openPictureWindow when it shows. It calls clickPicture, typePicturePath
 * or leavePicturePath as the user chooses, then settlePicturePath or cancelPicturePath when it
 * leaves. Only the digitiser's fields and pathAtWindowOpen are written.
 */
#include "gui/digitiser/image_open_rules.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"

namespace gui::digitiser {

std::string clickPicture(core::state::AppState &state, const std::string &folder,
                         const std::string &name)
{
    auto &digitiser = state.digitiser;
    // The path is joined here, and folder and name are set exactly as given.
    digitiser.digitiserPath = core::data::joinPath(folder, name);
    digitiser.digitiserFolder = folder;
    digitiser.digitiserFileName = name;
    return digitiser.digitiserPath;
}

void typePicturePath(core::state::AppState &state, const std::string &text)
{
    // Text that names no file is ignored, so the last usable path stays.
    if (core::data::namesAFile(text))
        state.digitiser.digitiserPath = text;
}

bool leavePicturePath(core::state::AppState &state, const std::string &text)
{
    if (!core::data::namesAFile(text))
        return false;
    auto &digitiser = state.digitiser;
    digitiser.digitiserPath = text;
    const core::data::SplitPath parts = core::data::splitPath(text);
    // A bare name keeps the folder that was stored before.
    if (parts.hasSeparator)
        digitiser.digitiserFolder = parts.folder;
    digitiser.digitiserFileName = parts.name;
    return true;
}

std::string settlePicturePath(core::state::AppState &state, const std::string &text,
                              const std::string &openFolder)
{
    auto &digitiser = state.digitiser;
    // A relative text is placed inside openFolder; digitiserFolder becomes openFolder even when
    // the text held another folder.
    const std::string path = core::data::pathInFolder(openFolder, text);
    digitiser.digitiserPath = path;
    digitiser.digitiserFileName = core::data::splitPath(path).name;
    // imageFileName is set too, so the window can restore it if loading fails.
    digitiser.imageFileName = digitiser.digitiserFileName;
    digitiser.digitiserFolder = openFolder;
    return path;
}

void cancelPicturePath(core::state::AppState &state)
{
    auto &digitiser = state.digitiser;
    digitiser.digitiserPath = state.pathAtWindowOpen;
    digitiser.digitiserFolder.clear();
    digitiser.digitiserFileName.clear();
}

void openPictureWindow(core::state::AppState &state, const std::string &openFolder)
{
    auto &digitiser = state.digitiser;
    state.pathAtWindowOpen = digitiser.digitiserPath;
    const core::data::SplitPath parts = core::data::splitPath(digitiser.digitiserPath);
    // A stored path ending in run1.jpg, with a separator, fills an empty file name. A bare name or
    // a last part without a dot does not.
    if (digitiser.digitiserFileName.empty() && parts.hasSeparator &&
        parts.name.find('.') != std::string::npos)
        digitiser.digitiserFileName = parts.name;
    if (digitiser.digitiserFolder.empty())
        digitiser.digitiserFolder = openFolder;
}

}  // namespace gui::digitiser
