#include "ui/paths.h"

#include "data/file_path.h"

namespace ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    return data::joinPath(folder, name);
}

FolderAndName splitFolderAndName(const std::string &path)
{
    data::SplitPath split = data::splitPath(path);
    return {std::move(split.folder), std::move(split.name)};
}

}  // namespace ui
