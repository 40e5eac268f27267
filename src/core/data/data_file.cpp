#include "core/data/data_file.h"

#include "core/data/data_lines.h"
#include "core/data/text_file.h"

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
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

ReadResult readDataText(std::string_view text, const ReadOptions &options)
{
    ReadResult result;
    const LinesRead read = readDataLines(text, options, [&result](const DataFields &row) {
        result.rows.push_back(DataRow{std::string(row.x), std::string(row.y), std::string(row.z)});
    });
    result.failure = read.failure;
    result.failedLine = read.failedLine;
    return result;
}

ReadResult readDataFile(const std::string &path, const ReadOptions &options)
{
    const std::optional<std::string> text = readTextFile(path);
    if (!text) {
        ReadResult result;
        result.failure = ReadFailure::Missing;
        return result;
    }
    return readDataText(*text, options);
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
        text += "\r\n";
    }
    return text;
}

}  // namespace core::data
