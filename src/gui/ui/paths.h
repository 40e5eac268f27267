#pragma once

// Folder and file name put together the way the windows show them: the folder, this platform's
// separator, the name. A folder that already ends with a separator (a root such as "/") gets
// none added. Used wherever a window builds `dataFilePath` from its name boxes.

#include <string>

namespace ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name);

}  // namespace ui
