/*
 * Joins and splits folder and file name through the core path functions, moving the split's two
 * parts into the windows' own pair rather than copying them.
 */
#include "gui/ui/paths.h"

#include "core/data/file_path.h"

namespace gui::ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    return core::data::joinPath(folder, name);
}

FolderAndName splitFolderAndName(const std::string &path)
{
    core::data::SplitPath split = core::data::splitPath(path);
    return {std::move(split.folder), std::move(split.name)};
}

}  // namespace gui::ui
