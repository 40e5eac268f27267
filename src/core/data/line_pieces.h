#pragma once

// A file read in pieces of whole lines, so that a reader holds one piece at a time however big
// the file is, and a line too long for any data line is refused as soon as it is seen instead of
// being read to its end. A line ends at CR LF, at a lone CR or at a lone LF, as everywhere in
// data files; a piece never ends between the CR and the LF of one line end.

#include "core/data/data_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::data {

struct PieceSizes
{
    std::size_t piece = std::size_t{1} << 18;  // bytes handed over at most at once, about
    std::size_t longestLine = kLongestLine;    // a line longer than this is not read on
};

// Whole lines; returns false to stop the reading.
using PieceSink = std::function<bool(std::string_view piece)>;

// Reads the file at `path` from its start and hands it to `piece` in pieces that each end just
// after a line end, the last one at the end of the file. A UTF-8 byte-order mark at the start is
// left out. Once a line has grown past `longestLine` bytes without its end, the piece handed
// over ends after its first longestLine + 1 bytes and the reading stops: the reader sees a line
// that is too long and needs no more of it. False when the file cannot be opened or read (it is
// missing, a folder, or a read failed).
bool readLinePieces(const std::string &path, const PieceSizes &sizes, const PieceSink &piece);

// The first `count` lines of the file, each decoded on its own (UTF-8, else code page 932; see
// text_encoding.h); a line longer than kLongestLine is cut after kLongestLine + 1 bytes and ends
// the list. Nothing when the file cannot be read. Only these lines are read, however big the
// file is.
std::optional<std::vector<std::string>> readFirstLines(const std::string &path, std::size_t count);

}  // namespace core::data
