#pragma once

// Text pasted from a spreadsheet or an editor, or typed, read as rows of the data table. The
// paste window reads its paste box with it and the digitiser its point list.

#include "core/data/data_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core::data {

struct PastedRows
{
    std::vector<DataRow> rows;  // the rows read, never more than the row limit
    bool tooManyRows = false;   // a row past the limit was there; it was not read
};

// Each line is one row, split as a data line (comma, TAB or blank) with its texts trimmed. A
// line ends at CR LF, a lone CR or a lone LF. The reading ends
// - at an empty line or a line of one character: the lines after it are ignored;
// - after a line whose last character is "/", which is dropped;
// - at the end of the text. A "/" is put after the text first, so a last line without a line
//   end reads like one with it, and is read even when it holds a single character.
PastedRows parsePastedText(std::string_view text, std::size_t rowLimit);

// The message for a paste with more rows than the entry window holds, e.g.
// "ﾃﾞｰﾀ数が多過ぎます（100組まで）".
std::string tooManyRowsMessage(std::size_t rowLimit);

}  // namespace core::data
