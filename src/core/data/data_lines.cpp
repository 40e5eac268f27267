/*
 * Applies the data file rules line by line. splitDataFields cuts a trimmed line into X, Y and Z
 * views. DataLineReader cuts each piece into lines, counts them, and passes each through line
 * (length, filter, held blank lines) and then take (first-line test, row limit, line test), which
 * hands the split fields to the sink. fail records the first failure, and after it every read
 * returns false at once. readingOn and takeOver let two readers cover two halves of a text and
 * then join their counts.
 */
#include "core/data/data_lines.h"

#include "core/data/number_text.h"

#include <utility>

namespace core::data {

namespace {

// Splits at the first and second separator: everything after the second belongs to Z.
DataFields splitAt(std::string_view line, char separator, bool thirdField)
{
    DataFields row;
    // splitAt is only called when the separator occurs, so first is found and first + 1 never
    // passes the end: "1," gives an empty Y.
    const auto first = line.find(separator);
    row.x = trimBlanks(line.substr(0, first));
    const std::string_view rest = line.substr(first + 1);
    // At a blank there is no second split, so "1 2 3" gives X "1" and Y "2 3".
    const auto second = thirdField ? rest.find(separator) : std::string_view::npos;
    if (second == std::string_view::npos) {
        row.y = trimBlanks(rest);
    } else {
        row.y = trimBlanks(rest.substr(0, second));
        row.z = trimBlanks(rest.substr(second + 1));
    }
    return row;
}

}  // namespace

DataFields splitDataFields(std::string_view line)
{
    // Trimming comes first, so blanks at either end are no separator.
    line = trimBlanks(line);
    // Commas win over TABs: in "1,2\t3" the TAB stays inside Y.
    if (line.find(',') != std::string_view::npos)
        return splitAt(line, ',', true);
    if (line.find('\t') != std::string_view::npos)
        return splitAt(line, '\t', true);
    if (line.find(' ') != std::string_view::npos)
        return splitAt(line, ' ', false);
    return DataFields{line, {}, {}};
}

DataLineReader::DataLineReader(const ReadOptions &options, RowSink row, LineFilter skip)
    : m_options(options), m_row(std::move(row)), m_skip(std::move(skip))
{}

DataLineReader DataLineReader::readingOn(const ReadOptions &options, RowSink row, LineFilter skip)
{
    DataLineReader reader(options, std::move(row), std::move(skip));
    // The first-line test is counted as already passed.
    reader.m_first = false;
    return reader;
}

bool DataLineReader::read(std::string_view piece)
{
    // A failure is final, and later pieces are not looked at.
    if (m_outcome.failure != ReadFailure::None)
        return false;
    // A line ends at CR LF, at a lone CR or at a lone LF; a final line end starts no line.
    std::size_t start = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c != '\r' && c != '\n')
            continue;
        if (!line(piece.substr(start, i - start)))
            return false;
        if (c == '\r' && i + 1 < piece.size() && piece[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line with no line end is taken as a whole line, so a piece must never split a line.
    if (start < piece.size())
        return line(piece.substr(start));
    return true;
}

LinesRead DataLineReader::outcome() const
{
    LinesRead outcome = m_outcome;
    outcome.lines = m_lineNumber;
    // No line reached take: for example every line was filtered, or only blank lines waited while
    // trailing empty lines are dropped.
    if (m_first && outcome.failure == ReadFailure::None)
        outcome.failure = ReadFailure::Missing;  // no line remained
    return outcome;
}

bool DataLineReader::readsOnCleanly() const
{
    return !m_first && m_waitingBlanks == 0 && m_outcome.failure == ReadFailure::None;
}

void DataLineReader::takeOver(const DataLineReader &next)
{
    m_outcome.rows += next.m_outcome.rows;
    if (next.m_outcome.failure != ReadFailure::None) {
        m_outcome.failure = next.m_outcome.failure;
        m_outcome.failedLine = m_lineNumber + next.m_outcome.failedLine;
    }
    m_waitingBlanks = next.m_waitingBlanks;
    m_firstWaitingBlank = m_lineNumber + next.m_firstWaitingBlank;
    m_lineNumber += next.m_lineNumber;
}

bool DataLineReader::line(std::string_view content)
{
    ++m_lineNumber;
    // The length is checked before the filter, so even a line the filter would skip fails when it
    // is too long.
    if (content.size() > m_options.longestLine)
        return fail(ReadFailure::LineTooLong, m_lineNumber);
    if (m_skip && m_skip(content))
        return true;
    if (m_options.dropTrailingEmptyLines) {
        if (trimBlanks(content).empty()) {
            // The post-increment makes only the first blank of a run record its line number.
            if (m_waitingBlanks++ == 0)
                m_firstWaitingBlank = m_lineNumber;
            return true;
        }
        // Blank lines followed by a line that holds something become rows, each an empty line with
        // its own number, before that line. Blank lines at the very end stay waiting and never
        // become rows.
        for (long long k = 0; k < m_waitingBlanks; ++k) {
            if (!take({}, m_firstWaitingBlank + k))
                return false;
        }
        m_waitingBlanks = 0;
    }
    return take(content, m_lineNumber);
}

bool DataLineReader::take(std::string_view line, long long lineNumber)
{
    if (m_first) {
        m_first = false;
        if (!isDataFileHead(line))
            return fail(ReadFailure::NotDataFile, lineNumber);
    }
    // The limit is checked before the line test: with a limit of 3, the fourth line fails as
    // TooManyRows whatever it holds.
    if (m_options.rowLimit && m_outcome.rows >= *m_options.rowLimit)
        return fail(ReadFailure::TooManyRows, lineNumber);
    const std::string_view trimmed = trimBlanks(line);
    if (!isDataFileLine(trimmed))
        return fail(ReadFailure::BadLine, lineNumber);
    // The fields are views into `line` and stay valid only during the sink's call.
    m_row(splitDataFields(trimmed));
    ++m_outcome.rows;
    return true;
}

bool DataLineReader::fail(ReadFailure failure, long long lineNumber)
{
    m_outcome.failure = failure;
    m_outcome.failedLine = lineNumber;
    return false;
}

// The sink and the filter are copied into the reader's own std::function members.
LinesRead readDataLines(std::string_view text, const ReadOptions &options, const RowSink &row,
                        const LineFilter &skip)
{
    DataLineReader reader(options, row, skip);
    reader.read(text);
    return reader.outcome();
}

}  // namespace core::data
