#pragma once

// Whole-file reading and writing. Files the program writes replace their target atomically:
// the text goes to a temporary file beside it, which is then renamed over it, so a failed write
// leaves the old file as it was.

#include <optional>
#include <string>
#include <vector>

namespace data {

// The file's bytes, or nothing when it cannot be opened or read (a folder, a missing file).
std::optional<std::string> readWholeFile(const std::string &path);

// Writes `text` to `path` atomically; returns an empty text on success, else the reason.
std::string writeFileAtomically(const std::string &path, const std::string &text);

// Lines joined with CR LF after each one.
std::string crlfText(const std::vector<std::string> &lines);

}  // namespace data
