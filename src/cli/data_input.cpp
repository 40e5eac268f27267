#include "data_input.h"

#include "core/data/data_lines.h"
#include "core/data/number_text.h"
#include "core/data/text_encoding.h"
#include "core/data/text_file.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace cli {

namespace {

constexpr const char *kBadFileMessage = "不正なファイルの為、読込めません";
constexpr const char *kNoFileMessage = "該当ファイルなし";

// The batch tool has always read a file as the load window does, with blank lines at its end
// left out (editors and scripts often leave one).
core::data::ReadOptions batchReadOptions()
{
    core::data::ReadOptions options;
    options.dropTrailingEmptyLines = true;
    return options;
}

bool isCommentLine(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// Letters of any script: ASCII letters, and every character beyond ASCII, so that a line of
// Japanese column names counts too.
bool holdsLetters(std::string_view line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        const auto lower = static_cast<unsigned char>(byte | 0x20);
        if (byte >= 0x80 || (lower >= 'a' && lower <= 'z'))
            return true;
    }
    return false;
}

std::string unquoted(std::string text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The lines after the first, joined by LF.
std::string linesAfterTheFirst(const std::vector<std::string_view> &lines)
{
    std::string rest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rest.append(lines[i]);
        rest.push_back('\n');
    }
    return rest;
}

// A first line that fails only because it is a comment, or names the columns (it holds
// letters), while everything after it reads: the option that would have skipped it.
std::string firstLineHint(std::string_view text, const InputChoices &choices, long long line)
{
    const std::vector<std::string_view> lines = core::data::splitLines(text);
    if (lines.size() < 2)
        return {};
    const std::string number = std::to_string(line);
    if (!choices.comments && isCommentLine(lines.front())) {
        const InputChoices withComments{false, true};
        if (readDataInputText(linesAfterTheFirst(lines), withComments).error.empty())
            return " (line " + number + " is a comment; --comments skips it)";
    } else if (!choices.header && holdsLetters(lines.front())) {
        if (readDataInputText(linesAfterTheFirst(lines), choices).error.empty())
            return " (line " + number + " looks like a header of column names; --header skips it)";
    }
    return {};
}

DataInput failedInput(std::string error)
{
    DataInput input;
    input.error = std::move(error);
    return input;
}

// The lines --comments and --header take out, asked of each line in order; `header` is given
// the header line.
core::data::LineFilter skippedLines(const InputChoices &choices,
                                    std::function<void(std::string_view line)> header)
{
    return [comments = choices.comments, headerTaken = !choices.header,
            header = std::move(header)](std::string_view line) mutable {
        if (comments && isCommentLine(line))
            return true;
        if (!headerTaken) {
            headerTaken = true;
            header(line);
            return true;
        }
        return false;
    };
}

// The lines the rules saw, joined by LF. Built only for a message, when the file has failed.
std::string linesThatRemain(std::string_view text, const InputChoices &choices)
{
    core::data::LineFilter skip = skippedLines(choices, [](std::string_view) {});
    std::string kept;
    for (const std::string_view line : core::data::splitLines(text)) {
        if (skip(line))
            continue;
        kept.append(line);
        kept.push_back('\n');
    }
    return kept;
}

}  // namespace

bool isStandardInput(const std::string &name)
{
    return name == "-";
}

std::string displayName(const std::string &name)
{
    return isStandardInput(name) ? "standard input" : name;
}

std::optional<std::string> readStandardInput()
{
    std::string bytes;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, count);
    if (std::ferror(stdin))
        return std::nullopt;
    return bytes;
}

DataInput readDataInput(const std::string &name, const InputChoices &choices,
                        const std::optional<std::string> &standardInput)
{
    if (isStandardInput(name)) {
        if (!standardInput)
            return failedInput(std::string(kNoFileMessage) + " (standard input cannot be read)");
        return readDataInputText(core::data::decodeText(*standardInput).text, choices);
    }
    const std::optional<std::string> text = core::data::readTextFile(name);
    if (!text)
        return failedInput(std::string(kNoFileMessage) + " (missing or unreadable)");
    return readDataInputText(*text, choices);
}

DataInput readDataInputText(std::string_view text, const InputChoices &choices)
{
    DataInput input;
    // A header and comments are taken out before the file's rules apply; line numbers in the
    // messages still count them.
    core::data::LineFilter skipped = skippedLines(choices, [&input](std::string_view line) {
        const core::data::DataRow names = core::data::splitDataLine(line);
        input.headerNames =
            core::data::DataRow{unquoted(names.x), unquoted(names.y), unquoted(names.z)};
    });
    bool skippedAny = false;
    const core::data::LineFilter skip = [&](std::string_view line) {
        const bool out = skipped(line);
        skippedAny = skippedAny || out;
        return out;
    };
    // One row per line at most: reserved at once, so the numbers are not copied as they grow.
    const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    input.values.x.reserve(lineEnds + 1);
    input.values.y.reserve(lineEnds + 1);
    if (choices.withZ)
        input.values.z.reserve(lineEnds + 1);
    const core::data::RowSink row = [&](const core::data::DataFields &fields) {
        const core::data::CellNumber x = core::data::cellNumber(fields.x);
        const core::data::CellNumber y = core::data::cellNumber(fields.y);
        input.values.x.push_back(x.value);
        input.values.y.push_back(y.value);
        bool numbers = x.single && y.single;
        if (choices.withZ || choices.xyz) {
            const core::data::CellNumber z = core::data::cellNumber(fields.z);
            if (choices.withZ)
                input.values.z.push_back(z.value);
            numbers = numbers && (!choices.xyz || z.single);
        }
        if (input.firstBadRow == 0 && !numbers)
            input.firstBadRow = static_cast<long long>(input.values.x.size());
        if (choices.keepTexts)
            input.rows.push_back(core::data::DataRow{std::string(fields.x), std::string(fields.y),
                                                     std::string(fields.z)});
    };
    const core::data::LinesRead read =
        core::data::readDataLines(text, batchReadOptions(), row, skip);
    switch (read.failure) {
    case core::data::ReadFailure::None:
        break;
    case core::data::ReadFailure::Missing:
        input.error = skippedAny ? "no data lines besides the header and comments" : "empty file";
        break;
    default: {
        input.error = "line " + std::to_string(read.failedLine) + ": " + kBadFileMessage;
        if (read.failure == core::data::ReadFailure::NotDataFile)
            input.error += firstLineHint(linesThatRemain(text, choices), choices, read.failedLine);
        break;
    }
    }
    if (!input.error.empty()) {
        input.rows.clear();
        input.values = {};
    }
    return input;
}

}  // namespace cli
