#pragma once

// The result save window's rules that need no widget: which names it refuses, which listed files
// it offers for overwriting, the first-line test of a double-clicked file, and the texts of its
// preview and confirmation. Texts end their lines with "\n"; the box shows them as lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui::results {

// The refusal of a result file name, if any: the file-name part needs a "." and the whole name
// at least four characters ("ﾌｧｲﾙ名が不適当").
std::optional<std::string> resultNameRefusal(const std::string &name);

// A file clicked in the list may be overwritten only when its extension starts with "DA" or "TX"
// (in any case): a result must not replace a document or a program's file by a slip of the mouse.
bool isOverwritableResultFile(std::string_view path);

// The first-line test of a double-clicked file: only the characters of numbers, their separators
// and the "<" ">" marks may appear on it.
bool isDataLikeFirstLine(std::string_view line);

// How many lines "View" shows; a file with fewer shows nothing.
inline constexpr std::size_t kPreviewLines = 10;

// The preview of "View": the first lines of the file, or "<表示内容なし>" when they could not be
// read (no file, or fewer than ten lines).
std::string previewText(const std::optional<std::vector<std::string>> &lines);

// What the confirmation shows of the file that is there now.
enum class ExistingFile
{
    None,      // no file (or none readable) there yet
    DataLike,  // an extension starting with "da", "do" or "tx"
    Other,     // any other extension
};

std::string confirmationText(ExistingFile kind, const std::string &firstLine);

}  // namespace gui::results
