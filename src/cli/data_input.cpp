#include "data_input.h"

#include "core/data/text_encoding.h"
#include "core/data/text_file.h"

#include <cstdio>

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
            return DataInput{
                {}, std::string(kNoFileMessage) + " (standard input cannot be read)", {}};
        return readDataInputText(core::data::decodeText(*standardInput).text, choices);
    }
    const std::optional<std::string> text = core::data::readTextFile(name);
    if (!text)
        return DataInput{{}, std::string(kNoFileMessage) + " (missing or unreadable)", {}};
    return readDataInputText(*text, choices);
}

DataInput readDataInputText(std::string_view text, const InputChoices &choices)
{
    DataInput input;
    // With a choice, the reader is given the lines that remain, joined by LF so that it splits
    // them into exactly those lines again, and the line number in the file of each is kept for
    // the messages.
    const bool filtered = choices.header || choices.comments;
    std::string kept;
    std::vector<long long> lineNumbers;
    bool skippedAny = false;
    if (filtered) {
        const std::vector<std::string_view> lines = core::data::splitLines(text);
        bool headerTaken = !choices.header;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (choices.comments && isCommentLine(lines[i])) {
                skippedAny = true;
                continue;
            }
            if (!headerTaken) {
                headerTaken = true;
                skippedAny = true;
                core::data::DataRow names = core::data::splitDataLine(lines[i]);
                input.headerNames =
                    core::data::DataRow{unquoted(names.x), unquoted(names.y), unquoted(names.z)};
                continue;
            }
            kept.append(lines[i]);
            kept.push_back('\n');
            lineNumbers.push_back(static_cast<long long>(i) + 1);
        }
    }
    const std::string_view read = filtered ? std::string_view(kept) : text;
    core::data::ReadResult result = core::data::readDataText(read, batchReadOptions());
    switch (result.failure) {
    case core::data::ReadFailure::None:
        input.rows = std::move(result.rows);
        break;
    case core::data::ReadFailure::Missing:
        input.error = skippedAny ? "no data lines besides the header and comments" : "empty file";
        break;
    default: {
        const long long line = filtered && result.failedLine >= 1
                                   ? lineNumbers[static_cast<std::size_t>(result.failedLine - 1)]
                                   : result.failedLine;
        input.error = "line " + std::to_string(line) + ": " + kBadFileMessage;
        if (result.failure == core::data::ReadFailure::NotDataFile)
            input.error += firstLineHint(read, choices, line);
        break;
    }
    }
    return input;
}

}  // namespace cli
