#include "core/data/defaults_file.h"

#include "core/data/text_file.h"

namespace core::data {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Steps over the delimiter that ended a field: one comma, or one line end (CR LF counts once).
std::size_t skipDelimiter(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return at;
    if (text[at] == ',')
        return at + 1;
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        return at + 2;
    return at + 1;
}

// Reads one field from `at`; a quoted field keeps what stands between the quotation marks
// (commas too), anything after the closing mark up to the delimiter is dropped.
std::string readField(std::string_view text, std::size_t &at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    std::string field;
    if (at < text.size() && text[at] == '"') {
        ++at;
        while (at < text.size() && text[at] != '"' && !isLineEnd(text[at]))
            field += text[at++];
        while (at < text.size() && text[at] != ',' && !isLineEnd(text[at]))
            ++at;
    } else {
        while (at < text.size() && text[at] != ',' && !isLineEnd(text[at]))
            field += text[at++];
        while (!field.empty() && isBlank(field.back()))
            field.pop_back();
    }
    at = skipDelimiter(text, at);
    return field;
}

}  // namespace

std::optional<DefaultsFileContent> parseDefaultsText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t at = 0;
    DefaultsFileContent content;
    content.dataFolder = readField(text, at);
    if (at >= text.size())
        return std::nullopt;  // reading past the end: the second field is missing
    content.dataFileName = readField(text, at);
    return content;
}

std::optional<DefaultsFileContent> readDefaultsFile(const std::string &path)
{
    const std::optional<std::string> text = readTextFile(path);
    if (!text)
        return std::nullopt;
    return parseDefaultsText(*text);
}

std::string defaultsFileText(const DefaultsFileContent &content)
{
    return crlfText({content.dataFolder, content.dataFileName});
}

bool writeDefaultsFile(const std::string &path, const DefaultsFileContent &content)
{
    return writeFileAtomically(path, defaultsFileText(content)).empty();
}

}  // namespace core::data
