#include "digitiser/image_open_rules.h"

#include "data/file_names.h"
#include "data/file_path.h"

namespace digitiser {

std::string clickPicture(state::AppState &state, const std::string &folder, const std::string &name)
{
    auto &digitiser = state.digitiser;
    digitiser.digitiserPath = data::joinPath(folder, name);
    digitiser.digitiserFolder = folder;
    digitiser.digitiserFileName = name;
    return digitiser.digitiserPath;
}

void typePicturePath(state::AppState &state, const std::string &text)
{
    if (data::namesAFile(text))
        state.digitiser.digitiserPath = text;
}

bool leavePicturePath(state::AppState &state, const std::string &text)
{
    if (!data::namesAFile(text))
        return false;
    auto &digitiser = state.digitiser;
    digitiser.digitiserPath = text;
    const data::SplitPath parts = data::splitPath(text);
    if (parts.hasSeparator)
        digitiser.digitiserFolder = parts.folder;
    digitiser.digitiserFileName = parts.name;
    return true;
}

std::string settlePicturePath(state::AppState &state, const std::string &text,
                              const std::string &openFolder)
{
    auto &digitiser = state.digitiser;
    const std::string path = data::hasDrive(text) ? text : data::joinPath(openFolder, text);
    digitiser.digitiserPath = path;
    digitiser.digitiserFileName = data::splitPath(path).name;
    digitiser.imageFileName = digitiser.digitiserFileName;
    digitiser.digitiserFolder = openFolder;
    return path;
}

void cancelPicturePath(state::AppState &state)
{
    auto &digitiser = state.digitiser;
    digitiser.digitiserPath = state.pathAtWindowOpen;
    digitiser.digitiserFolder.clear();
    digitiser.digitiserFileName.clear();
}

void openPictureWindow(state::AppState &state, const std::string &openFolder)
{
    auto &digitiser = state.digitiser;
    state.pathAtWindowOpen = digitiser.digitiserPath;
    const data::SplitPath parts = data::splitPath(digitiser.digitiserPath);
    if (digitiser.digitiserFileName.empty() && parts.hasSeparator &&
        parts.name.find('.') != std::string::npos)
        digitiser.digitiserFileName = parts.name;
    if (digitiser.digitiserFolder.empty())
        digitiser.digitiserFolder = openFolder;
}

}  // namespace digitiser
