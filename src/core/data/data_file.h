#pragma once

// The data file: plain text, one row per line, X, Y (and Z) separated by a comma, a TAB or a
// blank; written in the comma form with CR LF line ends.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::data {

// The longest line a data line can be, in bytes: three cell texts of the entry windows' longest
// (32767 characters each) with their separators, and room for blanks around them. A longer line
// is no data line, and a reader refuses it without reading it to its end: a file of one endless
// line (a disk image, a sparse file) is refused at once instead of filling memory.
constexpr std::size_t kLongestLine = std::size_t{1} << 17;

struct DataRow
{
    std::string x;
    std::string y;
    std::string z;
};

// Splits one line into its X, Y and Z texts: at commas when the line holds one, else at TABs,
// else at the first blank. A line with none of them is X alone.
DataRow splitDataLine(std::string_view line);

// The lines of a text: a line ends at CR LF, at a lone CR or at a lone LF. A final line end
// does not start another line.
std::vector<std::string_view> splitLines(std::string_view text);

enum class ReadFailure
{
    None,
    Missing,      // missing, unreadable or empty
    NotDataFile,  // the first line fails the first-line test
    BadLine,      // a line holds a character no data line may hold
    TooManyRows,  // more lines than the caller's row limit
    LineTooLong,  // a line longer than any data line can be (kLongestLine)
};

struct ReadResult
{
    std::vector<DataRow> rows;  // the rows read, also those before a bad line
    ReadFailure failure = ReadFailure::None;
    long long failedLine = 0;  // 1-based line of a BadLine or LineTooLong failure
};

struct ReadOptions
{
    std::optional<long long> rowLimit;  // the entry window's rows; none for the batch tool
    bool dropTrailingEmptyLines = false;
    std::size_t longestLine = kLongestLine;
};

// Reads a data file with the load window's rules: the first-line test, then the line test on
// every trimmed line, then the split. The file is read in pieces and only as far as the rules
// go: a row limit or a failing line ends the reading, so a file bigger than memory is refused
// with the rest of it unread.
ReadResult readDataFile(const std::string &path, const ReadOptions &options = {});
ReadResult readDataText(std::string_view text, const ReadOptions &options = {});

// The file's contents as the comma form with CR LF after every row; Z only when withZ.
std::string dataFileText(const std::vector<DataRow> &rows, bool withZ);

}  // namespace core::data
