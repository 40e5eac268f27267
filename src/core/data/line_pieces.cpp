#include "core/data/line_pieces.h"

#include "core/data/file_path.h"
#include "core/data/text_encoding.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace core::data {

namespace {

// Bytes asked of the file at once: the line in progress is measured after each, so a file of
// one endless line is refused after the first.
constexpr std::size_t kChunk = std::size_t{1} << 20;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Just after the last line end in [from, to), or `none`.
std::size_t afterLastLineEnd(const char *bytes, std::size_t from, std::size_t to, std::size_t none)
{
    for (std::size_t i = to; i > from; --i) {
        if (isLineEnd(bytes[i - 1]))
            return i;
    }
    return none;
}

}  // namespace

bool readLinePieces(const std::string &path, const PieceSizes &sizes, const PieceSink &piece)
{
    std::error_code error;
    const std::filesystem::path file = fsPath(path);
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;

    const std::size_t longest = sizes.longestLine;
    // A piece is always longer than the longest line, so that a full piece holds a line end.
    const std::size_t pieceBytes = std::max(sizes.piece, longest + 2);
    // The line carried over from the piece before is never longer than `longest`. The room is
    // not cleared: only what is read into it costs memory.
    const std::size_t room = pieceBytes + longest;
    const std::unique_ptr<char[]> buffer(new char[room]);
    char *const bytes = buffer.get();
    std::size_t held = 0;       // bytes in the buffer
    std::size_t lineStart = 0;  // where the line in progress begins
    bool atStart = true;

    for (;;) {
        const std::size_t fillTo = held + pieceBytes;
        bool atEnd = false;
        while (held < fillTo) {
            const std::size_t wanted = std::min(kChunk, fillTo - held);
            in.read(bytes + held, static_cast<std::streamsize>(wanted));
            std::size_t got = static_cast<std::size_t>(in.gcount());
            if (in.bad())
                return false;
            const bool fileEnded = got < wanted;
            if (atStart) {
                atStart = false;
                if (std::string_view(bytes, got).starts_with(kUtf8Bom)) {
                    std::memmove(bytes, bytes + kUtf8Bom.size(), got - kUtf8Bom.size());
                    got -= kUtf8Bom.size();
                }
            }
            lineStart = afterLastLineEnd(bytes, held, held + got, lineStart);
            held += got;
            if (held - lineStart > longest) {
                piece(std::string_view(bytes, lineStart + longest + 1));
                return true;
            }
            if (fileEnded) {
                atEnd = true;
                break;
            }
        }
        if (atEnd) {
            if (held > 0)
                piece(std::string_view(bytes, held));
            return true;
        }
        // The piece ends after the last line end; a CR that ends the bytes read may be the first
        // half of a CR LF, so the line it ends waits for the next piece.
        std::size_t cut = lineStart;
        if (cut == held && bytes[held - 1] == '\r')
            cut = afterLastLineEnd(bytes, 0, held - 1, 0);
        if (cut == 0) {
            // One line filling the whole piece: longer than any data line.
            piece(std::string_view(bytes, longest + 1));
            return true;
        }
        if (!piece(std::string_view(bytes, cut)))
            return true;
        std::memmove(bytes, bytes + cut, held - cut);
        held -= cut;
        lineStart -= cut;
    }
}

std::optional<std::vector<std::string>> readFirstLines(const std::string &path, std::size_t count)
{
    std::vector<std::string> lines;
    const auto take = [&](std::string_view line) {
        if (lines.size() == count)
            return false;
        lines.push_back(decodeText(line).text);
        return line.size() <= kLongestLine;
    };
    PieceSizes sizes;
    sizes.piece = std::size_t{1} << 16;
    const bool read = readLinePieces(path, sizes, [&](std::string_view piece) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (!isLineEnd(piece[i]))
                continue;
            if (!take(piece.substr(start, i - start)))
                return false;
            if (piece[i] == '\r' && i + 1 < piece.size() && piece[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        return start >= piece.size() || take(piece.substr(start));
    });
    if (!read)
        return std::nullopt;
    return lines;
}

}  // namespace core::data
