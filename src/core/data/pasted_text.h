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
    bool lineTooLong = false;   // a line longer than any data line (kLongestLine) ended the reading
};

// Each line is one row, split as a data line (comma, TAB or blank) with its texts trimmed. A
// line ends at CR LF, a lone CR or a lone LF. The reading ends
// - at an empty line or a line of one character: the lines after it are ignored;
// - after a line whose last character is "/", which is dropped;
// - at the end of the text. A "/" is put after the text first, so a last line without a line
//   end reads like one with it, and is read even when it holds a single character.
// Only the lines read are looked at: a paste of any size is read up to the row limit and one
// line beyond it, and a line longer than any data line ends the reading without a row.
PastedRows parsePastedText(std::string_view text, std::size_t rowLimit);

// How much of a pasted text parsePastedText can use, in characters, for a window that hands
// over only that much of a paste box: as many whole lines as the row limit and one more, each as
// long as a data line can be with its line end, and the start of the line after them. A text cut
// there reads as the whole text does (a line cut at the end is longer than a data line).
std::size_t pastedTextNeeded(std::size_t rowLimit);

// The message for a paste with more rows than the entry window holds, e.g.
// "ﾃﾞｰﾀ数が多過ぎます（100組まで）".
std::string tooManyRowsMessage(std::size_t rowLimit);

// The message for a paste holding a line longer than any data line.
std::string lineTooLongMessage();

}  // namespace core::data
