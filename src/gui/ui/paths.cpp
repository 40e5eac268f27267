#include "ui/paths.h"

#include <QDir>

namespace ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    const char separator = QDir::separator().toLatin1();
    if (folder.empty() || folder.back() == separator || folder.back() == '/')
        return folder + name;
    return folder + separator + name;
}

}  // namespace ui
