#pragma once

// Folder and file name put together the way the windows show them: the folder, this platform's
// separator, the name. A folder that already ends with a separator (a root such as "/") gets
// none added. Used wherever a window builds `dataFilePath` from its name boxes.

#include <string>

namespace gui::ui {

std::string joinFolderAndName(const std::string &folder, const std::string &name);

// A path split at its last separator, however deep it is: the folder before it ("/" for a file
// in the root) and the name after it, both trimmed of blanks. A path without a separator is all
// name.
struct FolderAndName
{
    std::string folder;
    std::string name;
};
FolderAndName splitFolderAndName(const std::string &path);

}  // namespace gui::ui
