#pragma once

// The data file rules applied line by line, handing each row on as views into the text: a file
// of a million rows is read without a string per cell or a list of its lines, and a file read in
// pieces (line_pieces.h) goes through the same rules piece after piece. The reader that keeps
// rows (readDataText, readDataFile) and the batch tool, which keeps only numbers, both go
// through here.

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
    long long lines = 0;       // lines of the text read, skipped ones counted
};

// Lines the caller takes out before the rules apply (a header, comments): called once per line,
// in order; true leaves the line out. The rules then see only the lines that remain, as if the
// text held nothing else, while line numbers still count every line of the text.
using LineFilter = std::function<bool(std::string_view line)>;
using RowSink = std::function<void(const DataFields &row)>;

// The rules over a text that arrives in pieces, each holding whole lines (only the last piece
// may end without a line end). In order, for every line: a line longer than the options'
// longestLine fails, the filter may take it out, then the first-line test (on the first line
// that remains), the row limit and the line test; each row is handed on. With
// dropTrailingEmptyLines, blank lines after the last line that holds anything are not rows.
class DataLineReader
{
public:
    DataLineReader(const ReadOptions &options, RowSink row, LineFilter skip = {});

    // A reader for lines that follow a first line already read elsewhere: it applies no
    // first-line test and counts its lines and rows from 0. Two readers so can read two halves
    // of a text side by side; the first then takes over from the second (takeOver).
    static DataLineReader readingOn(const ReadOptions &options, RowSink row, LineFilter skip = {});

    // Reads the lines of `piece`; false once a line has failed (nothing more is read then).
    bool read(std::string_view piece);

    // What was read; a text in which no line remained for the rules is Missing.
    LinesRead outcome() const;

    // Whether the lines after those read may be read by a reader `readingOn`: a line has passed
    // the first-line test, no line failed, and no blank line waits for what follows.
    bool readsOnCleanly() const;

    // Goes on where `next`, which read the lines right after this one's, ended: its lines, rows,
    // failure and waiting blank lines become this reader's, numbered after this one's.
    void takeOver(const DataLineReader &next);

private:
    bool line(std::string_view content);
    bool take(std::string_view line, long long lineNumber);
    bool fail(ReadFailure failure, long long lineNumber);

    ReadOptions m_options;
    RowSink m_row;
    LineFilter m_skip;
    bool m_first = true;
    long long m_lineNumber = 0;
    // Blank lines wait until a line that holds something follows them: only then are they rows,
    // when trailing blank lines are dropped. Blanks are alike, so a count is all they need.
    long long m_waitingBlanks = 0;
    long long m_firstWaitingBlank = 0;
    LinesRead m_outcome;
};

// The rules over a whole text: the reader above, given the text as one piece.
LinesRead readDataLines(std::string_view text, const ReadOptions &options, const RowSink &row,
                        const LineFilter &skip = {});

}  // namespace core::data
