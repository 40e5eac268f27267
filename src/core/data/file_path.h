#pragma once

// Paths as the windows show them: a folder, this platform's separator, a file name. Texts are
// UTF-8 throughout, so folder and file names with Japanese characters pass unchanged to the file
// system.

#include <filesystem>
#include <string>
#include <string_view>

namespace core::data {

// This platform's separator ('/' here, '\' on Windows).
char pathSeparator();

// The folder, a separator and the name; a folder that already ends with a separator (a root such
// as "/") gets none added, and an empty folder gives the name alone.
std::string joinPath(const std::string &folder, const std::string &name);

struct SplitPath
{
    std::string folder;  // the text before the last separator ("/" for a file in the root)
    std::string name;    // the text after it
    bool hasSeparator = false;
};

// Splits at the last separator, however deep the path is. Both parts are trimmed of blanks.
SplitPath splitPath(std::string_view path);

// The file-name part: the text after the last separator (all of it when there is none).
std::string_view fileNamePart(std::string_view path);

// Whether the path names its place fully (it "has a drive"): an absolute path.
bool hasDrive(const std::string &path);

// A path typed into a file window: one with a drive stands as typed; a bare name or a relative
// path lies inside `shownFolder`, the folder the window's folder list shows, never in the
// folder the program happened to be started from.
std::string pathInFolder(const std::string &shownFolder, const std::string &typed);

// A file-system path from a UTF-8 text.
std::filesystem::path fsPath(const std::string &utf8);

}  // namespace core::data
