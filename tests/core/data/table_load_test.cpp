/*
 * Tests loadDataFileIntoTable, which reads a data file into a DataTable and reports a failure kind
 * and a failing line. Each refused file must leave the table exactly as it was. The fixture gives
 * each test its own temporary folder and a table holding one known row. write() puts the bytes
 * into data.txt there before each load.
 */
#include "core/data/table_load.h"
#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace core::data;

class TableLoadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture's own address goes into the folder name, so fixtures in one process do not
        // share a folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zalen-table-load-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_folder);
        // The known row "7","8" lets expectTableUntouched tell a refused load from a partial one.
        m_table.xText[0] = "7";
        m_table.yText[0] = "8";
        m_table.dataCount = 1;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string write(const std::string &bytes)
    {
        const std::string path = (m_folder / "data.txt").string();
        EXPECT_EQ(writeFileAtomically(path, bytes), "");
        return path;
    }

    void expectTableUntouched() const
    {
        EXPECT_EQ(m_table.dataCount, 1);
        EXPECT_EQ(m_table.xText[0], "7");
        EXPECT_EQ(m_table.yText[0], "8");
        // An empty second row shows that no row of the refused file was written.
        EXPECT_EQ(m_table.xText[1], "");
    }

    std::filesystem::path m_folder;
    core::state::DataTable m_table;
};

// With xyzMode 0, Z is dropped even though the file has it. With mode 1 it is kept, and a row
// without a Z gets an empty one.
TEST_F(TableLoadTest, ReadsEveryRowAndDropsZInXyMode)
{
    const TableLoad load = loadDataFileIntoTable(m_table, write("1,2,3\r\n4,5,6\r\n"));
    EXPECT_EQ(load.failure, ReadFailure::None);
    EXPECT_EQ(m_table.dataCount, 2);
    EXPECT_EQ(m_table.yText[1], "5");
    EXPECT_EQ(m_table.zText[1], "");

    m_table.xyzMode = 1;
    loadDataFileIntoTable(m_table, write("1,2,3\r\n4,5\r\n"));
    EXPECT_EQ(m_table.zText[0], "3");
    EXPECT_EQ(m_table.zText[1], "");
}

struct RefusedCase
{
    const char *name;
    std::string bytes;
    ReadFailure failure;
    // The line the failure names, or 0 where no line applies, as for an empty file.
    long long line;
    core::state::Flag xyzMode = 0;
};

class RefusedFiles : public TableLoadTest, public testing::WithParamInterface<RefusedCase>
{
};

// count lines of the form "i,1", i.e. "0,1", "1,1" and so on.
std::string rows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + ",1\r\n";
    return text;
}

TEST_P(RefusedFiles, LeaveTheTableAsItWas)
{
    m_table.xyzMode = GetParam().xyzMode;
    const TableLoad load = loadDataFileIntoTable(m_table, write(GetParam().bytes));
    EXPECT_EQ(load.failure, GetParam().failure);
    EXPECT_EQ(load.failedLine, GetParam().line);
    expectTableUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    testing::Values(RefusedCase{"Heading", "X,Y\r\n1,2\r\n", ReadFailure::NotDataFile, 1},
                    RefusedCase{"BadThirdLine", "1,2\r\n3,4\r\n3;4\r\n", ReadFailure::BadLine, 3},
                    RefusedCase{"Empty", "", ReadFailure::Missing, 0},
                    // Binary garbage after a good first line.
                    RefusedCase{"Binary", std::string("1,2\r\n\0\x01\xFF", 8), ReadFailure::BadLine,
                                2},
                    RefusedCase{"XyRowsPastTheGrid", rows(101), ReadFailure::TooManyRows, 101},
                    RefusedCase{"XyzRowsPastTheGrid", rows(31), ReadFailure::TooManyRows, 31, 1}),
    [](const testing::TestParamInfo<RefusedCase> &param) { return param.param.name; });

TEST_F(TableLoadTest, AMissingFileLeavesTheTable)
{
    EXPECT_EQ(loadDataFileIntoTable(m_table, (m_folder / "none.txt").string()).failure,
              ReadFailure::Missing);
    expectTableUntouched();
}

// Exactly 100 rows fill the grid without failing. "1,2" followed by an empty line loads as two
// rows, whereas pasted text stops at an empty line.
TEST_F(TableLoadTest, AFullGridLoadsAndATrailingEmptyLineIsARow)
{
    EXPECT_EQ(loadDataFileIntoTable(m_table, write(rows(100))).failure, ReadFailure::None);
    EXPECT_EQ(m_table.dataCount, 100);
    loadDataFileIntoTable(m_table, write("1,2\r\n\r\n"));
    EXPECT_EQ(m_table.dataCount, 2);
}

}  // namespace
