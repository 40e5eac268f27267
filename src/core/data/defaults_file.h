#pragma once

// The defaults file "ZALEN.DAT" in the settings folder: two lines, the default data folder and
// the default data file name, each ending with CR LF. It is read field by field, the way the
// program has always read it: a field ends at a comma or a line end and is taken without the
// blanks or quotation marks around it, so a comma inside a name ends that field.

#include <optional>
#include <string>
#include <string_view>

namespace core::data {

inline constexpr const char *kDefaultsFileName = "ZALEN.DAT";

struct DefaultsFileContent
{
    std::string dataFolder;    // field 1
    std::string dataFileName;  // field 2
};

// The first two fields of a defaults text; nothing when the text ends before field 2 starts.
std::optional<DefaultsFileContent> parseDefaultsText(std::string_view text);

// The defaults file at `path`; nothing when it cannot be opened or holds fewer than two fields.
std::optional<DefaultsFileContent> readDefaultsFile(const std::string &path);

// The two lines, each followed by CR LF.
std::string defaultsFileText(const DefaultsFileContent &content);

// Writes the file atomically (a temporary file beside it, renamed over it); true on success.
bool writeDefaultsFile(const std::string &path, const DefaultsFileContent &content);

}  // namespace core::data
