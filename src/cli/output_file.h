#pragma once

// The files the batch tool writes (-o RESULT_FILE, --out FILE). A new name or a regular file is
// written whole: to a temporary file beside it, renamed over it only when complete, so that a
// failed write leaves no file or the old one as it was. A symbolic link is followed, and the
// file it leads to is replaced, the link kept. A FIFO or a terminal is written into as it is, as
// cat would; anything else (a folder, a device, a socket) is refused and left untouched.

#include "core/data/text_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class OutputKind
{
    Replace,  // a new name or a regular file: written beside it and renamed over it
    Stream,   // a FIFO or a terminal: written into in place
    Refused,  // anything else: not touched
};

struct OutputTarget
{
    OutputKind kind = OutputKind::Refused;
    // Where the bytes go: the path given, or the end of its chain of symbolic links.
    std::string path;
    std::string refusal;  // why it is refused
};

// What writing to `path` would do, decided from what is there now.
OutputTarget outputTarget(const std::string &path);

class OutputFile
{
public:
    // Opens the way to `path`. `inputs` are the files the tool reads (names as given, "-" for
    // standard input ignored): an output that is one of them is refused, so the report never
    // replaces the data it was made from.
    OutputFile(const std::string &path, const std::vector<std::string> &inputs);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Why opening or writing failed; empty while all is well.
    const std::string &error() const { return m_error; }
    void write(std::string_view bytes);
    // Puts a replaced file in place, or closes a stream; an empty text on success, else the
    // reason. Without it a replaced file's old contents stay.
    std::string commit();

private:
    std::optional<core::data::AtomicFileWriter> m_replacement;
    int m_stream = -1;
    std::string m_error;
};

}  // namespace cli
