#pragma once

// The data file rules applied line by line, handing each row on as views into the text: a file
// of a million rows is read without a string per cell or a list of its lines. The reader that
// keeps rows (readDataText) and the batch tool, which keeps only numbers, both go through here.

#include "core/data/data_file.h"

#include <functional>
#include <string_view>

namespace core::data {

// One row's X, Y and Z texts, trimmed, as views into the line.
struct DataFields
{
    std::string_view x;
    std::string_view y;
    std::string_view z;
};

// Splits one line as splitDataLine does, without copying.
DataFields splitDataFields(std::string_view line);

struct LinesRead
{
    ReadFailure failure = ReadFailure::None;
    long long failedLine = 0;  // 1-based line of the text, skipped lines counted
    long long rows = 0;        // rows handed on, also those before a failing line
};

// Lines the caller takes out before the rules apply (a header, comments): called once per line,
// in order; true leaves the line out. The rules then see only the lines that remain, as if the
// text held nothing else, while line numbers still count every line of the text.
using LineFilter = std::function<bool(std::string_view line)>;
using RowSink = std::function<void(const DataFields &row)>;

// Applies the first-line test, the row limit and the line test to every line that remains, and
// hands each row on. With dropTrailingEmptyLines, blank lines after the last line that holds
// anything are not rows.
LinesRead readDataLines(std::string_view text, const ReadOptions &options, const RowSink &row,
                        const LineFilter &skip = {});

}  // namespace core::data
