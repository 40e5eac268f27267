/*
 * Decides, from the file-name part of a path, whether a typed text names a file, passes the save
 * check, or carries a data extension. afterFirstPoint gives the text after the first point of that
 * part, and every check here starts from it; the extension tests compare only its first two
 * characters, lowercased, so longer extensions such as "data" or "txt" still match.
 */
#include "core/data/file_names.h"

#include "core/data/file_path.h"
#include "core/data/text_encoding.h"

#include <cctype>
#include <initializer_list>
#include <optional>

namespace core::data {

namespace {

// The text after the first "." of the file-name part; nothing when it has no ".".
std::optional<std::string_view> afterFirstPoint(std::string_view path)
{
    const std::string_view name = fileNamePart(path);
    const std::size_t point = name.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    return name.substr(point + 1);
}

// Each start must be two lowercase characters. An extension shorter than two characters fails:
// "a.d" never matches "da".
bool extensionStartsWithOneOf(std::string_view path, std::initializer_list<std::string_view> starts)
{
    const std::optional<std::string_view> extension = afterFirstPoint(path);
    if (!extension || extension->size() < 2)
        return false;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>((*extension)[0])));
    const char second =
        static_cast<char>(std::tolower(static_cast<unsigned char>((*extension)[1])));
    for (const std::string_view start : starts) {
        if (first == start[0] && second == start[1])
            return true;
    }
    return false;
}

}  // namespace

bool namesAFile(std::string_view path)
{
    // The length counts the whole text, folder included, not just the name part; "a.b" passes with
    // 3 characters.
    return afterFirstPoint(path).has_value() && characterCount(path) > 2;
}

bool isSaveName(std::string_view path)
{
    const std::optional<std::string_view> extension = afterFirstPoint(path);
    // Example: "a.bc" passes, with two characters after the point and four in all; "a.b" fails
    // both counts.
    return extension && characterCount(*extension) >= 2 && characterCount(path) >= 4;
}

bool hasDataFileExtension(std::string_view path)
{
    return extensionStartsWithOneOf(path, {"da", "tx", "do"});
}

bool hasDataOrTextExtension(std::string_view path)
{
    return extensionStartsWithOneOf(path, {"da", "tx"});
}

}  // namespace core::data
