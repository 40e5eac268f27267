#include "ui/paths.h"

#include "data/file_path.h"

namespace ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    return data::joinPath(folder, name);
}

FolderAndName splitFolderAndName(const std::string &path)
{
    const char separator = QDir::separator().toLatin1();
    const std::size_t last = path.find_last_of(separator == '/' ? "/" : "/\\");
    if (last == std::string::npos)
        return {{}, path};
    return {path.substr(0, last), path.substr(last + 1)};
}

}  // namespace ui
