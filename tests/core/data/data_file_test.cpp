/*
 * Checks the data file reader and writer. splitDataLine cuts one line into X, Y and Z texts,
 * splitLines cuts text at any line end, and readDataText turns text into rows or a failure kind
 * with the failing line's number. The on-disk fixtures write with writeFileAtomically and read
 * back with readDataFile, readFirstLines and readLinePieces, each in its own temporary folder.
 * Sparse 40 GiB files show that reading stops at the first line that is too long or the first row
 * too many.
 */
#include "core/data/data_file.h"
#include "core/data/line_pieces.h"
#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

using namespace core::data;

// One input line and the three texts splitDataLine should give for it.
struct SplitCase
{
    const char *line;
    const char *x;
    const char *y;
    const char *z;
};

// Test names show the line, TABs written as \t, instead of the case's raw bytes.
void PrintTo(const SplitCase &c, std::ostream *out)
{
    *out << '"';
    for (const char *at = c.line; *at; ++at)
        *out << (*at == '\t' ? "\\t" : std::string(1, *at));
    *out << '"';
}

class SplitDataLine : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitDataLine, SplitsAtTheLinesSeparator)
{
    const SplitCase &c = GetParam();
    const DataRow row = splitDataLine(c.line);
    EXPECT_EQ(row.x, c.x);
    EXPECT_EQ(row.y, c.y);
    EXPECT_EQ(row.z, c.z);
}

// Fields are trimmed, a comma splits before any TAB, a space splits only once so "2 3" stays whole
// in Y, and missing fields come back empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitDataLine,
    testing::Values(SplitCase{" 1.5 , 2.5 ", "1.5", "2.5", ""}, SplitCase{"1\t2\t3", "1", "2", "3"},
                    SplitCase{"1\t2", "1", "2", ""}, SplitCase{"1 2 3", "1", "2 3", ""},
                    SplitCase{"1\t2,3\t4", "1\t2", "3\t4", ""},  // commas win over TABs
                    SplitCase{"1,2,3,4", "1", "2", "3,4"},       // a fourth field stays in Z
                    SplitCase{"42", "42", "", ""}, SplitCase{"", "", "", ""},
                    SplitCase{"1,", "1", "", ""}));

// CR LF counts as one line end, so "d\r\n\r\n" gives "d" and one empty line, and a final line end
// adds no empty line after it.
TEST(SplitLines, EndsLinesAtCrLfLoneCrAndLoneLf)
{
    const auto lines = splitLines("a\r\nb\rc\nd\r\n\r\ne");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "d");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "e");
    EXPECT_EQ(splitLines("a\r\n").size(), 1u);
    EXPECT_TRUE(splitLines("").empty());
}

TEST(ReadDataText, RefusesAHeadingAndStopsAtABadLineKeepingEarlierRows)
{
    // A first line that is not numbers, here a heading, makes the whole text NotDataFile rather
    // than a BadLine.
    EXPECT_EQ(readDataText("X,Y\r\n1,2\r\n").failure, ReadFailure::NotDataFile);

    // "3;4" fails on the third line, counted from 1, and the two rows read before it are kept.
    const ReadResult bad = readDataText("1,2\r\n3,4\r\n3;4\r\n5,6\r\n");
    EXPECT_EQ(bad.failure, ReadFailure::BadLine);
    EXPECT_EQ(bad.failedLine, 3);
    EXPECT_EQ(bad.rows.size(), 2u);

    EXPECT_EQ(readDataText("").failure, ReadFailure::Missing);
    // The length is given because the literal holds NUL bytes, where the plain string constructor
    // would stop.
    EXPECT_EQ(readDataText(std::string("\x89PNG\r\n\x1a\n\0\0", 10)).failure,
              ReadFailure::NotDataFile);
}

TEST(ReadDataText, CountsEmptyLinesAsRowsUnlessTrailingOnesAreDropped)
{
    EXPECT_EQ(readDataText("1,2\r\n3,4\r\n\r\n").rows.size(), 3u);
    ReadOptions batch;
    batch.dropTrailingEmptyLines = true;
    // Trailing lines that are empty or blanks only are dropped, leaving the two rows.
    EXPECT_EQ(readDataText("1,2\r\n3,4\r\n\r\n  \r\n", batch).rows.size(), 2u);
    // An empty line between rows is not trailing, so it stays a row.
    EXPECT_EQ(readDataText("1,2\r\n\r\n3,4\r\n", batch).rows.size(), 3u);
    // Once the trailing empty lines go nothing is left, which reads as Missing.
    EXPECT_EQ(readDataText("\r\n\r\n", batch).failure, ReadFailure::Missing);
}

TEST(ReadDataText, StopsAtTheRowLimit)
{
    ReadOptions window;
    window.rowLimit = 2;
    const ReadResult read = readDataText("1,2\n3,4\n5,6\n", window);
    EXPECT_EQ(read.failure, ReadFailure::TooManyRows);
}

class DataFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        // The run's random seed and the fixture's address make the folder name differ between runs
        // and between tests.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zalen-data-file-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_folder);
    }
    // Removes the folder with anything a test left in it, also after a failed assertion.
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string path(const char *name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(DataFileOnDisk, WritesCommaFormWithCrLfAndReadsBackTheSameTexts)
{
    // Texts such as "4e1" and "6D0" are written and read back as given, not turned into numbers.
    const std::vector<DataRow> rows{{"1", "2", ""}, {"3.0", "4e1", ""}, {"-5", "6D0", ""}};
    const std::string file = path("three.dat");
    // An empty string from writeFileAtomically means success; a failure returns non-empty text.
    ASSERT_EQ(writeFileAtomically(file, dataFileText(rows, false)), "");
    EXPECT_EQ(*readWholeFile(file), "1,2\r\n3.0,4e1\r\n-5,6D0\r\n");

    const ReadResult read = readDataFile(file);
    ASSERT_EQ(read.failure, ReadFailure::None);
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[2].x, "-5");
    EXPECT_EQ(read.rows[2].y, "6D0");
}

TEST_F(DataFileOnDisk, AFailedWriteLeavesTheOldFileAsItWas)
{
    const std::string file = path("keep.dat");
    ASSERT_EQ(writeFileAtomically(file, "1,2\r\n"), "");
    // A folder in the way of the rename: the write fails and nothing else changes.
    const std::string blocked = path("folder.dat");
    std::filesystem::create_directories(std::filesystem::path(blocked) / "inside");
    EXPECT_NE(writeFileAtomically(blocked, "3,4\r\n"), "");
    EXPECT_EQ(*readWholeFile(file), "1,2\r\n");
    // The two entries are keep.dat and the blocking folder.dat.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                            std::filesystem::directory_iterator()),
              2);  // no temporary file left behind
    // A folder read as a data file gives the same failure as an absent file.
    EXPECT_EQ(readDataFile(blocked).failure, ReadFailure::Missing);
    EXPECT_EQ(readDataFile(path("absent.dat")).failure, ReadFailure::Missing);
}

// Files far bigger than memory, made as `truncate -s` makes them: `start`, then zero bytes up
// to `size` that take no disk. Reading one whole would end the program.
class BigFiles : public DataFileOnDisk
{
protected:
    // Writes `start`, then resize_file pads the file with zero bytes up to `size`; a resize error
    // fails the test, but the path is still returned.
    std::string sparse(const char *name, const std::string &start, std::uintmax_t size)
    {
        const std::string file = path(name);
        std::ofstream(file, std::ios::binary) << start;
        std::error_code error;
        std::filesystem::resize_file(file, size, error);
        if (error)
            ADD_FAILURE() << "no file of " << size << " bytes: " << error.message();
        return file;
    }
    // 40 shifted left by 30 is 40 GiB, 42949672960 bytes.
    static constexpr std::uintmax_t k40Gb = std::uintmax_t{40} << 30;
};

TEST_F(BigFiles, AreRefusedAtTheFirstLineTooLongOrRowTooManyWithoutReadingOn)
{
    // Zero bytes alone hold no line end, so the very first line is already too long.
    const ReadResult nothing = readDataFile(sparse("40g.dat", "", k40Gb));
    EXPECT_EQ(nothing.failure, ReadFailure::LineTooLong);
    EXPECT_EQ(nothing.failedLine, 1);

    std::string rows;
    // Rows "0,1" to "100,1": one more than the limit, with the zero bytes only after them.
    for (int i = 0; i < 101; ++i)
        rows += std::to_string(i) + ",1\r\n";
    ReadOptions window;
    window.rowLimit = 100;
    const ReadResult tooMany = readDataFile(sparse("rows.dat", rows, k40Gb), window);
    EXPECT_EQ(tooMany.failure, ReadFailure::TooManyRows);
    EXPECT_EQ(tooMany.rows.size(), 100u);

    // Digits alone, but longer than any data line.
    const std::string longLine(kLongestLine + 1, '7');
    // The over-long line is the third, after two good rows that are kept.
    const ReadResult tooLong = readDataFile(sparse("long.dat", "1,2\r\n3,4\r\n" + longLine, k40Gb));
    EXPECT_EQ(tooLong.failure, ReadFailure::LineTooLong);
    EXPECT_EQ(tooLong.failedLine, 3);
    EXPECT_EQ(tooLong.rows.size(), 2u);

    // readFirstLines hands back the first line cut at one byte past kLongestLine instead of the
    // gigabytes of zeros.
    const auto first = readFirstLines(path("40g.dat"), 1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ(first->front().size(), kLongestLine + 1);
}

TEST_F(DataFileOnDisk, PiecesCutOnlyAtLineEndsWhateverTheirSize)
{
    // Line ends of every kind, a CR LF falling on every cut, a line exactly as long as the
    // longest allowed, a mark before the first line and none after the last.
    const std::string longest(40, '5');
    const std::string text = "\xEF\xBB\xBF"
                             "1,2\r\n3,4\r5,6\n\r\n7\t8\r\r\n" +
                             longest + "\n9,10";
    const std::string file = path("pieces.dat");
    std::ofstream(file, std::ios::binary) << text;
    // The expected lines leave out the three mark bytes, so the pieces must not hand the mark
    // over.
    const std::vector<std::string_view> expected = splitLines(std::string_view(text).substr(3));
    // Piece sizes run from 1 byte to one more than the whole text, so every cut position is tried.
    for (std::size_t piece = 1; piece < text.size() + 2; ++piece) {
        PieceSizes sizes;
        sizes.piece = piece;
        sizes.longestLine = longest.size();
        std::string joined;
        ASSERT_TRUE(readLinePieces(file, sizes, [&](std::string_view part) {
            joined += part;
            // Each piece but the last ends just after a line end, never between CR and LF.
            if (joined.size() < text.size() - 3) {
                EXPECT_TRUE(joined.back() == '\n' ||
                            (joined.back() == '\r' && text[3 + joined.size()] != '\n'))
                    << "piece " << piece << " cut at " << joined.size();
            }
            return true;
        }));
        EXPECT_EQ(splitLines(joined), expected) << "piece " << piece;
    }
    // A line that grows past the longest without its end is handed over cut, one byte too
    // long, and the reading ends there.
    const std::string endless = path("endless.dat");
    // A complete first line, then 100 digits with no line end.
    std::ofstream(endless, std::ios::binary) << "1,2\r\n" + std::string(100, '5');
    PieceSizes small;
    small.piece = 1;
    small.longestLine = 10;
    std::string seen;
    ASSERT_TRUE(readLinePieces(endless, small, [&](std::string_view part) {
        seen += part;
        return true;
    }));
    // With longestLine 10 the reader passes 11 digits, one past the longest, and stops there.
    EXPECT_EQ(seen, "1,2\r\n" + std::string(11, '5'));
    EXPECT_FALSE(readLinePieces(path("absent.dat"), {}, [](std::string_view) { return true; }));
}

}  // namespace
