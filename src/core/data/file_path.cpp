/*
 * Splits, joins and resolves UTF-8 path texts, with both '/' and the platform's preferred
 * separator taken as separators. lastSeparator scans from the end, so splitPath and fileNamePart
 * cut at the deepest separator. pathInFolder uses hasDrive to decide whether a typed path is
 * joined onto the shown folder. fsPath hands the bytes to std::filesystem as UTF-8.
 */
#include "core/data/file_path.h"

#include "core/data/number_text.h"

namespace core::data {

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == pathSeparator();
}

std::size_t lastSeparator(std::string_view path)
{
    // i runs one past the index so the unsigned count stops at 0 instead of wrapping.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (isSeparator(path[i - 1]))
            return i - 1;
    }
    return std::string_view::npos;
}

}  // namespace

char pathSeparator()
{
    return static_cast<char>(std::filesystem::path::preferred_separator);
}

std::string joinPath(const std::string &folder, const std::string &name)
{
    // An empty folder gives the bare name, never one with a leading separator.
    if (folder.empty() || isSeparator(folder.back()))
        return folder + name;
    return folder + pathSeparator() + name;
}

SplitPath splitPath(std::string_view path)
{
    const std::size_t at = lastSeparator(path);
    // Without a separator the whole trimmed text is the name and the folder is empty.
    if (at == std::string_view::npos)
        return {{}, std::string(trimBlanks(path)), false};
    // A file in the root keeps the root as its folder.
    const std::string_view folder = at == 0 ? path.substr(0, 1) : path.substr(0, at);
    return {std::string(trimBlanks(folder)), std::string(trimBlanks(path.substr(at + 1))), true};
}

std::string_view fileNamePart(std::string_view path)
{
    const std::size_t at = lastSeparator(path);
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

bool hasDrive(const std::string &path)
{
    return fsPath(path).is_absolute();
}

std::string pathInFolder(const std::string &shownFolder, const std::string &typed)
{
    if (typed.empty() || hasDrive(typed))
        return typed;
    return joinPath(shownFolder, typed);
}

std::filesystem::path fsPath(const std::string &utf8)
{
    // Building from a u8string makes std::filesystem read the bytes as UTF-8, whatever the narrow
    // encoding of the locale.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace core::data
