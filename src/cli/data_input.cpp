#include "data_input.h"

#include "core/data/data_lines.h"
#include "core/data/number_text.h"
#include "core/data/text_encoding.h"
#include "core/data/text_file.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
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

// Texts this long are read as two halves side by side.
constexpr std::size_t kHalvesFromBytes = std::size_t{1} << 20;

// One pass of the rules over `text`, with what a message about it needs.
struct OnePass
{
    DataInput input;
    core::data::LinesRead read;
    bool skippedAny = false;  // the header or a comment was taken out
};

// Room for `rows` rows' numbers, reserved at once so that they are not copied as they grow.
core::data::TableValues roomFor(std::size_t rows, const InputChoices &choices)
{
    core::data::TableValues room;
    room.x.reserve(rows);
    room.y.reserve(rows);
    if (choices.withZ)
        room.z.reserve(rows);
    return room;
}

// `room`: empty values with the room reserved (roomFor).
OnePass readOnePass(std::string_view text, const InputChoices &choices,
                    core::data::TableValues room)
{
    OnePass pass;
    DataInput &input = pass.input;
    input.values = std::move(room);
    // A header and comments are taken out before the file's rules apply; line numbers in the
    // messages still count them.
    core::data::LineFilter skipped = skippedLines(choices, [&input](std::string_view line) {
        const core::data::DataRow names = core::data::splitDataLine(line);
        input.headerNames =
            core::data::DataRow{unquoted(names.x), unquoted(names.y), unquoted(names.z)};
    });
    const core::data::LineFilter skip = [&](std::string_view line) {
        const bool out = skipped(line);
        pass.skippedAny = pass.skippedAny || out;
        return out;
    };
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
    pass.read = core::data::readDataLines(text, batchReadOptions(), row, skip);
    return pass;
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
    if (!choices.keepTexts && text.size() >= kHalvesFromBytes) {
        const std::size_t middle = text.find('\n', text.size() / 2);
        if (middle != std::string_view::npos) {
            if (std::optional<DataInput> input = readDataInputHalves(text, choices, middle + 1))
                return std::move(*input);
        }
    }
    const std::size_t lineEnds =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    OnePass pass = readOnePass(text, choices, roomFor(lineEnds + 1, choices));
    DataInput &input = pass.input;
    switch (pass.read.failure) {
    case core::data::ReadFailure::None:
        break;
    case core::data::ReadFailure::Missing:
        input.error =
            pass.skippedAny ? "no data lines besides the header and comments" : "empty file";
        break;
    default: {
        input.error = "line " + std::to_string(pass.read.failedLine) + ": " + kBadFileMessage;
        if (pass.read.failure == core::data::ReadFailure::NotDataFile)
            input.error +=
                firstLineHint(linesThatRemain(text, choices), choices, pass.read.failedLine);
        break;
    }
    }
    if (!input.error.empty()) {
        input.rows.clear();
        input.values = {};
    }
    return std::move(input);
}

std::optional<DataInput> readDataInputHalves(std::string_view text, const InputChoices &choices,
                                             std::size_t split)
{
    if (choices.keepTexts || split == 0 || split >= text.size() || text[split - 1] != '\n')
        return std::nullopt;
    // The line before the split must be one the rules take as it stands: a blank line would
    // wait there for what follows, and a comment could hide blank lines waiting before it.
    const std::string_view first = text.substr(0, split);
    std::string_view lastLine = first.substr(0, split - 1);
    if (!lastLine.empty() && lastLine.back() == '\r')
        lastLine.remove_suffix(1);
    const std::size_t lastStart = lastLine.find_last_of("\r\n");
    if (lastStart != std::string_view::npos)
        lastLine.remove_prefix(lastStart + 1);
    if (core::data::trimBlanks(lastLine).empty() || (choices.comments && isCommentLine(lastLine)))
        return std::nullopt;

    // The second half is read as a file of its own, with its header already taken. Where that
    // differs from reading on (its first line tested as a file's first line, no rows at all),
    // the halves are not used.
    const std::string_view second = text.substr(split);
    const auto rowsOf = [](std::string_view part) {
        return static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n')) + 1;
    };
    InputChoices rest = choices;
    rest.header = false;
    // Both halves' room is taken here, from this thread's heap (heap_setup).
    const std::size_t secondRows = rowsOf(second);
    core::data::TableValues afterRoom = roomFor(secondRows, choices);
    core::data::TableValues beforeRoom = roomFor(rowsOf(first) + secondRows, choices);
    OnePass after;
    std::thread helper([&] { after = readOnePass(second, rest, std::move(afterRoom)); });
    OnePass before = readOnePass(first, choices, std::move(beforeRoom));
    helper.join();
    if (before.read.failure != core::data::ReadFailure::None ||
        after.read.failure != core::data::ReadFailure::None)
        return std::nullopt;

    DataInput input = std::move(before.input);
    const auto rowsBefore = static_cast<long long>(input.values.x.size());
    if (input.firstBadRow == 0 && after.input.firstBadRow != 0)
        input.firstBadRow = rowsBefore + after.input.firstBadRow;
    const auto append = [](std::vector<double> &to, const std::vector<double> &from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    append(input.values.x, after.input.values.x);
    append(input.values.y, after.input.values.y);
    append(input.values.z, after.input.values.z);
    return input;
}

}  // namespace cli
