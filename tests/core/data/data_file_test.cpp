#include "core/data/data_file.h"
#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace {

using namespace core::data;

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

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitDataLine,
    testing::Values(SplitCase{" 1.5 , 2.5 ", "1.5", "2.5", ""}, SplitCase{"1\t2\t3", "1", "2", "3"},
                    SplitCase{"1\t2", "1", "2", ""}, SplitCase{"1 2 3", "1", "2 3", ""},
                    SplitCase{"1\t2,3\t4", "1\t2", "3\t4", ""},  // commas win over TABs
                    SplitCase{"1,2,3,4", "1", "2", "3,4"},       // a fourth field stays in Z
                    SplitCase{"42", "42", "", ""}, SplitCase{"", "", "", ""},
                    SplitCase{"1,", "1", "", ""}));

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
    EXPECT_EQ(readDataText("X,Y\r\n1,2\r\n").failure, ReadFailure::NotDataFile);

    const ReadResult bad = readDataText("1,2\r\n3,4\r\n3;4\r\n5,6\r\n");
    EXPECT_EQ(bad.failure, ReadFailure::BadLine);
    EXPECT_EQ(bad.failedLine, 3);
    EXPECT_EQ(bad.rows.size(), 2u);

    EXPECT_EQ(readDataText("").failure, ReadFailure::Missing);
    EXPECT_EQ(readDataText(std::string("\x89PNG\r\n\x1a\n\0\0", 10)).failure,
              ReadFailure::NotDataFile);
}

TEST(ReadDataText, CountsEmptyLinesAsRowsUnlessTrailingOnesAreDropped)
{
    EXPECT_EQ(readDataText("1,2\r\n3,4\r\n\r\n").rows.size(), 3u);
    ReadOptions batch;
    batch.dropTrailingEmptyLines = true;
    EXPECT_EQ(readDataText("1,2\r\n3,4\r\n\r\n  \r\n", batch).rows.size(), 2u);
    EXPECT_EQ(readDataText("1,2\r\n\r\n3,4\r\n", batch).rows.size(), 3u);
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
        m_folder = std::filesystem::temp_directory_path() /
                   ("zalen-data-file-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string path(const char *name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(DataFileOnDisk, WritesCommaFormWithCrLfAndReadsBackTheSameTexts)
{
    const std::vector<DataRow> rows{{"1", "2", ""}, {"3.0", "4e1", ""}, {"-5", "6D0", ""}};
    const std::string file = path("three.dat");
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                            std::filesystem::directory_iterator()),
              2);  // no temporary file left behind
    EXPECT_EQ(readDataFile(blocked).failure, ReadFailure::Missing);
    EXPECT_EQ(readDataFile(path("absent.dat")).failure, ReadFailure::Missing);
}

}  // namespace
