/*
 * Reads and writes data files as rows of owned strings. readDataText and readDataFile drive a
 * DataLineReader through a RowsReader, which copies the views of each accepted row into a DataRow.
 * dataFileText writes rows back in the comma form. splitDataLine and splitLines apply the same
 * splitting and line-end rules to a single line or a whole text.
 */
#include "core/data/data_file.h"

#include "core/data/data_lines.h"
#include "core/data/line_pieces.h"

#include <utility>

namespace core::data {

DataRow splitDataLine(std::string_view line)
{
    const DataFields fields = splitDataFields(line);
    return DataRow{std::string(fields.x), std::string(fields.y), std::string(fields.z)};
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        // CR LF counts as one line end; the LF is stepped over so that it does not end an empty
        // line. "a\r\nb\n" gives "a" and "b".
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line with no line end is still a line.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

namespace {

// Rows kept as texts, the rules read piece by piece.
class RowsReader
{
public:
    // The sink captures this, and m_result is declared before m_reader, so it is built first.
    // Copying is deleted because a copy's sink would still fill the original's result.
    explicit RowsReader(const ReadOptions &options)
        : m_reader(options, [this](const DataFields &row) {
              m_result.rows.push_back(
                  DataRow{std::string(row.x), std::string(row.y), std::string(row.z)});
          })
    {}
    RowsReader(const RowsReader &) = delete;
    RowsReader &operator=(const RowsReader &) = delete;

    bool read(std::string_view piece) { return m_reader.read(piece); }

    ReadResult result()
    {
        const LinesRead read = m_reader.outcome();
        m_result.failure = read.failure;
        m_result.failedLine = read.failedLine;
        // The rows are moved out, so result is meant to be called once, after the reading.
        return std::move(m_result);
    }

private:
    ReadResult m_result;
    DataLineReader m_reader;
};

}  // namespace

ReadResult readDataText(std::string_view text, const ReadOptions &options)
{
    RowsReader reader(options);
    // read's false is not needed here: a failure is already kept in the reader's outcome, which
    // result collects.
    reader.read(text);
    return reader.result();
}

ReadResult readDataFile(const std::string &path, const ReadOptions &options)
{
    RowsReader reader(options);
    PieceSizes sizes;
    sizes.longestLine = options.longestLine;
    // The lines are data lines or fail: code page 932 text never passes the line tests, so the
    // bytes are read as they stand, without decoding the file first.
    if (!readLinePieces(path, sizes,
                        [&reader](std::string_view piece) { return reader.read(piece); })) {
        // A false from readLinePieces gives a fresh Missing result with no rows; any rows the
        // reader already holds are left behind.
        ReadResult result;
        result.failure = ReadFailure::Missing;
        return result;
    }
    return reader.result();
}

std::string dataFileText(const std::vector<DataRow> &rows, bool withZ)
{
    std::string text;
    for (const DataRow &row : rows) {
        text += row.x;
        text += ',';
        text += row.y;
        if (withZ) {
            text += ',';
            text += row.z;
        }
        // Every row, the last included, ends in CR LF; no rows give an empty text.
        text += "\r\n";
    }
    return text;
}

}  // namespace core::data
