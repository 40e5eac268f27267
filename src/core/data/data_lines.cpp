#include "core/data/data_lines.h"

#include "core/data/number_text.h"

#include <vector>

namespace core::data {

namespace {

// Splits at the first and second separator: everything after the second belongs to Z.
DataFields splitAt(std::string_view line, char separator, bool thirdField)
{
    DataFields row;
    const auto first = line.find(separator);
    row.x = trimBlanks(line.substr(0, first));
    const std::string_view rest = line.substr(first + 1);
    const auto second = thirdField ? rest.find(separator) : std::string_view::npos;
    if (second == std::string_view::npos) {
        row.y = trimBlanks(rest);
    } else {
        row.y = trimBlanks(rest.substr(0, second));
        row.z = trimBlanks(rest.substr(second + 1));
    }
    return row;
}

// The rules on the lines that remain, one line at a time.
class LineRules
{
public:
    LineRules(const ReadOptions &options, const RowSink &row) : m_options(options), m_row(row) {}

    // False once a line has failed; the outcome then holds why.
    bool take(std::string_view line, long long lineNumber)
    {
        if (m_first) {
            m_first = false;
            if (!isDataFileHead(line))
                return fail(ReadFailure::NotDataFile, lineNumber);
        }
        if (m_options.rowLimit && m_outcome.rows >= *m_options.rowLimit)
            return fail(ReadFailure::TooManyRows, lineNumber);
        const std::string_view trimmed = trimBlanks(line);
        if (!isDataFileLine(trimmed))
            return fail(ReadFailure::BadLine, lineNumber);
        m_row(splitDataFields(trimmed));
        ++m_outcome.rows;
        return true;
    }

    LinesRead outcome() const
    {
        LinesRead outcome = m_outcome;
        if (m_first && outcome.failure == ReadFailure::None)
            outcome.failure = ReadFailure::Missing;  // no line remained
        return outcome;
    }

private:
    bool fail(ReadFailure failure, long long lineNumber)
    {
        m_outcome.failure = failure;
        m_outcome.failedLine = lineNumber;
        return false;
    }

    const ReadOptions &m_options;
    const RowSink &m_row;
    bool m_first = true;
    LinesRead m_outcome;
};

}  // namespace

DataFields splitDataFields(std::string_view line)
{
    line = trimBlanks(line);
    if (line.find(',') != std::string_view::npos)
        return splitAt(line, ',', true);
    if (line.find('\t') != std::string_view::npos)
        return splitAt(line, '\t', true);
    if (line.find(' ') != std::string_view::npos)
        return splitAt(line, ' ', false);
    return DataFields{line, {}, {}};
}

LinesRead readDataLines(std::string_view text, const ReadOptions &options, const RowSink &row,
                        const LineFilter &skip)
{
    LineRules rules(options, row);
    // Blank lines wait here until a line that holds something follows them: only then are they
    // rows, when trailing blank lines are to be dropped.
    std::vector<std::pair<std::string_view, long long>> waitingBlanks;
    long long lineNumber = 0;
    std::size_t start = 0;
    const auto line = [&](std::string_view content) {
        ++lineNumber;
        if (skip && skip(content))
            return true;
        if (options.dropTrailingEmptyLines) {
            if (trimBlanks(content).empty()) {
                waitingBlanks.emplace_back(content, lineNumber);
                return true;
            }
            for (const auto &[blank, number] : waitingBlanks) {
                if (!rules.take(blank, number))
                    return false;
            }
            waitingBlanks.clear();
        }
        return rules.take(content, lineNumber);
    };
    // A line ends at CR LF, at a lone CR or at a lone LF; a final line end starts no line.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        if (!line(text.substr(start, i - start)))
            return rules.outcome();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        line(text.substr(start));
    return rules.outcome();
}

}  // namespace core::data
