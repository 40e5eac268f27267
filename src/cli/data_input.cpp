#include "data_input.h"

#include "core/data/data_lines.h"
#include "core/data/file_path.h"
#include "core/data/line_pieces.h"
#include "core/data/number_text.h"
#include "core/data/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace cli {

namespace {

constexpr const char *kBadFileMessage = "不正なファイルの為、読込めません";
constexpr const char *kNoFileMessage = "該当ファイルなし";

// A file is read in pieces of this size: its numbers are kept, its text only one piece at a time.
// A file of a million rows (about 20 MB) is one piece, read as before in two halves side by side.
constexpr std::size_t kPieceBytes = std::size_t{64} << 20;

// Pieces this long are read as two halves side by side.
constexpr std::size_t kHalvesFromBytes = std::size_t{1} << 20;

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

// The text from its line `first` on (from 0), counting line ends as the rules do.
std::string_view fromLine(std::string_view text, long long first)
{
    std::size_t i = 0;
    for (long long line = 0; line < first && i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            ++line;
    }
    return text.substr(i);
}

// The lines the rules saw, joined by LF, from a line the rules saw on: the comments taken out.
// Built only for a message, when the file has failed.
std::string linesThatRemain(std::string_view text, const InputChoices &choices)
{
    InputChoices comments = choices;
    comments.header = false;
    core::data::LineFilter skip = skippedLines(comments, [](std::string_view) {});
    std::string kept;
    for (const std::string_view line : core::data::splitLines(text)) {
        if (skip(line))
            continue;
        kept.append(line);
        kept.push_back('\n');
    }
    return kept;
}

std::size_t lineEnds(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Room for `rows` rows' numbers, reserved at once so that they are not copied as they grow.
void reserveRows(core::data::TableValues &values, std::size_t rows, const InputChoices &choices)
{
    values.x.reserve(rows);
    values.y.reserve(rows);
    if (choices.withZ)
        values.z.reserve(rows);
}

// Hands each row's numbers (and, with keepTexts, its texts) to `into`, noting its first row
// that is not all numbers.
core::data::RowSink rowsInto(DataInput &into, const InputChoices &choices)
{
    return [&into, &choices](const core::data::DataFields &fields) {
        const core::data::CellNumber x = core::data::cellNumber(fields.x);
        const core::data::CellNumber y = core::data::cellNumber(fields.y);
        into.values.x.push_back(x.value);
        into.values.y.push_back(y.value);
        bool numbers = x.single && y.single;
        if (choices.withZ || choices.xyz) {
            const core::data::CellNumber z = core::data::cellNumber(fields.z);
            if (choices.withZ)
                into.values.z.push_back(z.value);
            numbers = numbers && (!choices.xyz || z.single);
        }
        if (into.firstBadRow == 0 && !numbers)
            into.firstBadRow = static_cast<long long>(into.values.x.size());
        if (choices.keepTexts)
            into.rows.push_back(core::data::DataRow{std::string(fields.x), std::string(fields.y),
                                                    std::string(fields.z)});
    };
}

// One file or text read by the batch tool's rules, piece after piece: only its numbers stay.
// A header and comments are taken out before the file's rules apply; line numbers in the
// messages still count them.
class BatchReading
{
public:
    // `bytes`: the size of the whole text, for the room the numbers take.
    BatchReading(const InputChoices &choices, std::size_t bytes)
        : m_choices(choices), m_bytes(bytes),
          m_reader(batchReadOptions(), rowsInto(m_input, m_choices),
                   skippedLines(m_choices, [this](std::string_view line) { takeHeader(line); }))
    {}
    BatchReading(const BatchReading &) = delete;
    BatchReading &operator=(const BatchReading &) = delete;

    // Reads a piece of whole lines; false once the reading is over (a line failed, too many rows).
    bool read(std::string_view piece)
    {
        if (m_pieces++ == 0)
            reserveFor(piece);
        const long long linesBefore = m_reader.outcome().lines;
        bool goesOn = false;
        if (!m_choices.keepTexts && piece.size() >= kHalvesFromBytes) {
            const std::size_t middle = piece.find('\n', piece.size() / 2);
            if (middle != std::string_view::npos && middle + 1 < piece.size())
                goesOn = readHalves(piece, middle + 1);
            else
                goesOn = m_reader.read(piece);
        } else {
            goesOn = m_reader.read(piece);
        }
        const core::data::LinesRead read = m_reader.outcome();
        if (read.failure == core::data::ReadFailure::NotDataFile)
            m_hint = firstLineHint(
                linesThatRemain(fromLine(piece, read.failedLine - linesBefore - 1), m_choices),
                m_choices, read.failedLine);
        if (m_input.values.x.size() > kMostRows) {
            m_tooManyRows = true;
            return false;
        }
        return goesOn;
    }

    // The two halves of `piece`, split at `split` (just after a line end), read side by side: the
    // second by a reader of its own, which this one takes over when it has read the first half
    // to a line from which reading on gives the same (else this one reads the second half too).
    // Whether both halves were read so.
    bool readHalves(std::string_view piece, std::size_t split)
    {
        const std::string_view first = piece.substr(0, split);
        const std::string_view second = piece.substr(split);
        // The second half's room is taken here, from this thread's heap (heap_setup).
        DataInput after;
        reserveRows(after.values, lineEnds(second) + 1, m_choices);
        InputChoices rest = m_choices;
        rest.header = false;
        core::data::DataLineReader next =
            core::data::DataLineReader::readingOn(batchReadOptions(), rowsInto(after, m_choices),
                                                  skippedLines(rest, [](std::string_view) {}));
        std::thread helper([&] { next.read(second); });
        const bool firstRead = m_reader.read(first);
        helper.join();
        if (!firstRead)
            return false;
        if (!m_reader.readsOnCleanly()) {
            m_halvesRefused = true;
            return m_reader.read(second);
        }
        const auto rowsBefore = static_cast<long long>(m_input.values.x.size());
        m_reader.takeOver(next);
        if (m_input.firstBadRow == 0 && after.firstBadRow != 0)
            m_input.firstBadRow = rowsBefore + after.firstBadRow;
        const auto append = [](std::vector<double> &to, const std::vector<double> &from) {
            to.insert(to.end(), from.begin(), from.end());
        };
        append(m_input.values.x, after.values.x);
        append(m_input.values.y, after.values.y);
        append(m_input.values.z, after.values.z);
        return m_reader.outcome().failure == core::data::ReadFailure::None;
    }

    bool halvesRefused() const { return m_halvesRefused; }

    DataInput finish()
    {
        const core::data::LinesRead read = m_reader.outcome();
        std::string &error = m_input.error;
        const std::string line = "line " + std::to_string(read.failedLine) + ": ";
        switch (read.failure) {
        case core::data::ReadFailure::None:
            break;
        case core::data::ReadFailure::Missing:
            error = m_skippedAny ? "no data lines besides the header and comments" : "empty file";
            break;
        case core::data::ReadFailure::LineTooLong:
            error = line + kBadFileMessage + " (longer than " +
                    std::to_string(core::data::kLongestLine) + " bytes, which no data line is)";
            break;
        default:
            error = line + kBadFileMessage + m_hint;
            break;
        }
        if (m_tooManyRows)
            error = "too many rows";
        if (!error.empty()) {
            m_input.rows.clear();
            m_input.values = {};
        }
        return std::move(m_input);
    }

private:
    void takeHeader(std::string_view line)
    {
        m_skippedAny = true;
        const core::data::DataRow names =
            core::data::splitDataLine(core::data::decodeText(line).text);
        m_input.headerNames =
            core::data::DataRow{unquoted(names.x), unquoted(names.y), unquoted(names.z)};
    }

    // Room for the rows' numbers at once: exactly the first piece's lines when it is the whole
    // text, else as many as the rest of the text holds at the first piece's line length.
    void reserveFor(std::string_view firstPiece)
    {
        std::size_t rows = lineEnds(firstPiece) + 1;
        if (firstPiece.size() < m_bytes)
            rows = static_cast<std::size_t>(
                static_cast<double>(rows) *
                (static_cast<double>(m_bytes) / static_cast<double>(firstPiece.size())) * 1.01);
        reserveRows(m_input.values, std::min(rows, kMostRows + 1), m_choices);
    }

    InputChoices m_choices;
    std::size_t m_bytes;
    DataInput m_input;
    bool m_skippedAny = false;
    bool m_tooManyRows = false;
    bool m_halvesRefused = false;
    std::size_t m_pieces = 0;
    std::string m_hint;  // what would have skipped a refused first line
    core::data::DataLineReader m_reader;
};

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
    try {
        while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
            bytes.append(buffer, count);
    } catch (const std::bad_alloc &) {
        return std::nullopt;  // more than memory holds
    }
    if (std::ferror(stdin))
        return std::nullopt;
    return bytes;
}

DataInput readDataInput(const std::string &name, const InputChoices &choices,
                        const std::optional<std::string> &standardInput)
{
    try {
        if (isStandardInput(name)) {
            if (!standardInput)
                return failedInput(std::string(kNoFileMessage) +
                                   " (standard input cannot be read)");
            return readDataInputText(core::data::decodeText(*standardInput).text, choices);
        }
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(core::data::fsPath(name), error);
        BatchReading reading(choices, error ? 0 : static_cast<std::size_t>(size));
        core::data::PieceSizes sizes;
        sizes.piece = kPieceBytes;
        if (!core::data::readLinePieces(
                name, sizes, [&reading](std::string_view piece) { return reading.read(piece); }))
            return failedInput(std::string(kNoFileMessage) + " (missing or unreadable)");
        return reading.finish();
    } catch (const std::bad_alloc &) {
        return failedInput("not enough memory to read its rows");
    }
}

DataInput readDataInputText(std::string_view text, const InputChoices &choices)
{
    BatchReading reading(choices, text.size());
    reading.read(text);
    return reading.finish();
}

std::optional<DataInput> readDataInputHalves(std::string_view text, const InputChoices &choices,
                                             std::size_t split)
{
    if (choices.keepTexts || split == 0 || split >= text.size() || text[split - 1] != '\n')
        return std::nullopt;
    BatchReading reading(choices, text.size());
    if (!reading.readHalves(text, split) || reading.halvesRefused())
        return std::nullopt;
    DataInput input = reading.finish();
    if (!input.error.empty())
        return std::nullopt;
    return input;
}

}  // namespace cli
