#pragma once

// Whole-file reading and writing. Files the program writes replace their target atomically:
// the text goes to a temporary file beside it, which is then renamed over it, so a failed write
// leaves the old file as it was.

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::data {

// The file's bytes, or nothing when it cannot be opened or read (a folder, a missing file, a
// file bigger than memory). Data files are read in pieces instead (line_pieces.h).
std::optional<std::string> readWholeFile(const std::string &path);

// The file's text as UTF-8: UTF-8 as it stands (a byte-order mark dropped), other text read as
// code page 932 (see text_encoding.h); nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string &path);

// Writes `text` to `path` atomically; returns an empty text on success, else the reason.
std::string writeFileAtomically(const std::string &path, const std::string &text);

// Writes each line followed by CR LF to `path` atomically; an empty text on success.
std::string writeLinesAtomically(const std::string &path, std::span<const std::string> lines);

// A file written piece by piece and put in place as a whole: the text goes to a temporary file
// beside `path`, which commit() renames over it. Without a successful commit the temporary file
// is removed and an old file at `path` stays as it was.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const std::string &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Why opening or writing failed; empty while all is well.
    const std::string &error() const { return m_error; }
    void write(std::string_view text);
    // Puts the file in place; an empty text on success, else the reason.
    std::string commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_out;
    std::string m_error;
    bool m_done = false;
};

// Lines joined with CR LF after each one.
std::string crlfText(const std::vector<std::string> &lines);

}  // namespace core::data
