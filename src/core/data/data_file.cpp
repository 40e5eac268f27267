#include "core/data/data_file.h"

#include "core/data/number_text.h"
#include "core/data/text_file.h"

#include <algorithm>

namespace core::data {

namespace {

// Splits at the first and second separator: everything after the second belongs to Z.
DataRow splitAt(std::string_view line, char separator, bool thirdField)
{
    DataRow row;
    const auto first = line.find(separator);
    row.x = trimBlanks(line.substr(0, first));
    std::string_view rest = line.substr(first + 1);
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

DataRow splitDataLine(std::string_view line)
{
    line = trimBlanks(line);
    if (line.find(',') != std::string_view::npos)
        return splitAt(line, ',', true);
    if (line.find('\t') != std::string_view::npos)
        return splitAt(line, '\t', true);
    if (line.find(' ') != std::string_view::npos)
        return splitAt(line, ' ', false);
    return DataRow{std::string(line), {}, {}};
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
    std::vector<std::string_view> lines = splitLines(text);
    if (options.dropTrailingEmptyLines) {
        while (!lines.empty() && trimBlanks(lines.back()).empty())
            lines.pop_back();
    }
    if (lines.empty()) {
        result.failure = ReadFailure::Missing;
        return result;
    }
    if (!isDataFileHead(lines.front())) {
        result.failure = ReadFailure::NotDataFile;
        result.failedLine = 1;
        return result;
    }
    // One row per line: reserved at once, a big file is not copied row by row as it grows.
    result.rows.reserve(
        options.rowLimit
            ? std::min(lines.size(), static_cast<std::size_t>(std::max(*options.rowLimit, 0LL)))
            : lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (options.rowLimit && static_cast<long long>(i) >= *options.rowLimit) {
            result.failure = ReadFailure::TooManyRows;
            result.failedLine = static_cast<long long>(i) + 1;
            return result;
        }
        const std::string_view line = trimBlanks(lines[i]);
        if (!isDataFileLine(line)) {
            result.failure = ReadFailure::BadLine;
            result.failedLine = static_cast<long long>(i) + 1;
            return result;
        }
        result.rows.push_back(splitDataLine(line));
    }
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
