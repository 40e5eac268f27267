#include "ui/paths.h"

#include "data/file_path.h"

namespace ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    return data::joinPath(folder, name);
}

}  // namespace ui
