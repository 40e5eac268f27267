/*
 * Checks the row operations on an entry grid, EntryCells, whose x, y and optional z columns hold
 * one text per row. tidyRows keeps good rows and clears the rest, sortRows orders rows by X value,
 * deleteRow moves rows up, and further helpers count rows, find bad ones and copy rows between the
 * grid and a DataTable. The helpers below build a grid and read its columns back.
 */
#include "core/data/entry_rows.h"

#include "core/data/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace core::data;

// A grid of `rows` rows holding the given rows from the top; `z` columns only when given.
struct Row
{
    const char *x;
    const char *y;
    // nullptr gives no Z text, which grid writes as empty.
    const char *z = nullptr;
};

// Assumes no more filled rows than `rows`; Z cells are written only when withZ builds the z
// column.
EntryCells grid(int rows, std::initializer_list<Row> filled, bool withZ = false)
{
    EntryCells cells(rows, withZ);
    std::size_t at = 0;
    for (const Row &row : filled) {
        cells.x[at] = row.x;
        cells.y[at] = row.y;
        if (withZ)
            cells.z[at] = row.z ? row.z : "";
        ++at;
    }
    return cells;
}

std::vector<std::string> column(const std::vector<std::string> &cells, int count)
{
    return {cells.begin(), cells.begin() + count};
}

// A row counts as empty when its X and Y are empty, and its Z too where the grid has one.
bool allEmptyFrom(const EntryCells &cells, int from)
{
    for (int row = from; row < cells.rows(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (!cells.x[at].empty() || !cells.y[at].empty() || (cells.hasZ() && !cells.z[at].empty()))
            return false;
    }
    return true;
}

TEST(EntryTidy, KeepsCompleteGoodRowsInOrderAndClearsTheRest)
{
    // An empty X, a blank, a letter: each drops its row; the rest move up.
    EntryCells cells =
        grid(100, {{"1", "2"}, {"", "3"}, {"4", "5"}, {" 6", "7"}, {"8", "x"}, {"9", "1e-5e"}});
    EXPECT_EQ(tidyRows(cells, KeepRule::XAndY), 3);
    EXPECT_EQ(column(cells.x, 3), (std::vector<std::string>{"1", "4", "9"}));
    EXPECT_EQ(column(cells.y, 3), (std::vector<std::string>{"2", "5", "1e-5e"}));
    EXPECT_TRUE(allEmptyFrom(cells, 3));
}

TEST(EntryTidy, FullTidyNeedsZAndTheXyTidyCarriesZAlong)
{
    // The second row has an empty Z: XYAndZ drops it, while XAndY keeps it and Z moves along.
    const auto rows = {Row{"1", "2", "3"}, Row{"4", "5", ""}, Row{"6", "7", "8"}};
    EntryCells full = grid(30, rows, true);
    EXPECT_EQ(tidyRows(full, KeepRule::XYAndZ), 2);
    EXPECT_EQ(column(full.z, 2), (std::vector<std::string>{"3", "8"}));
    EXPECT_TRUE(allEmptyFrom(full, 2));

    EntryCells xyOnly = grid(30, rows, true);
    EXPECT_EQ(tidyRows(xyOnly, KeepRule::XAndY), 3);
    EXPECT_EQ(column(xyOnly.z, 3), (std::vector<std::string>{"3", "", "8"}));
}

TEST(EntrySort, OrdersByValueAndRewritesTheTexts)
{
    EntryCells cells = grid(100, {{"10", "a"}, {"2", "b"}, {"1e1", "c"}, {"-3.50", "1.5D2"}});
    sortRows(cells, 4);
    // "-3.50" is rewritten as "-3.5" and "1e1" as "10", and "1.5D2" reads D as an exponent letter,
    // giving 150.
    EXPECT_EQ(column(cells.x, 4), (std::vector<std::string>{"-3.5", "2", "10", "10"}));
    EXPECT_EQ(cells.y[0], "150");
    EXPECT_EQ(cells.y[1], "0");  // a text without a number has the value 0
    // The two tens keep their own Y, in either order.
    EXPECT_TRUE((cells.y[2] == "0" && cells.y[3] == "0"));
}

TEST(EntrySort, SortsLargeTablesLikeTheStandardSort)
{
    // Many equal keys and a sorted run stress the partitioning and the stack.
    std::mt19937 random(7);
    for (const int count : {1, 2, 3, 17, 100}) {
        EntryCells cells(100, false);
        std::vector<double> expected;
        for (int row = 0; row < count; ++row) {
            const int value = row < count / 2 ? row : static_cast<int>(random() % 9);
            cells.x[static_cast<std::size_t>(row)] = std::to_string(value);
            cells.y[static_cast<std::size_t>(row)] = std::to_string(value * 2);
            expected.push_back(value);
        }
        std::sort(expected.begin(), expected.end());
        sortRows(cells, count);
        for (int row = 0; row < count; ++row) {
            const auto at = static_cast<std::size_t>(row);
            EXPECT_EQ(textValue(cells.x[at]), expected[at]) << count << " rows, row " << row;
            EXPECT_EQ(textValue(cells.y[at]), 2 * expected[at]) << "Y left its X";
        }
    }
}

TEST(EntrySort, KeepsTheTextOfAValueThatIsNoFiniteNumber)
{
    // "1e400" does not fit a double; it ends after 5 with its text kept rather than rewritten.
    EntryCells cells = grid(100, {{"1e400", "1"}, {"5", "2"}});
    sortRows(cells, 2);
    EXPECT_EQ(cells.x[0], "5");
    EXPECT_EQ(cells.x[1], "1e400");
}

TEST(EntryDelete, MovesTheRowsBelowUpToTheFirstGap)
{
    struct Case
    {
        const char *what;
        int row;
        std::vector<std::string> xAfter;
    };
    const Case cases[] = {
        {"the middle row", 1, {"1", "3", "", "", "5"}},  // the move stops at the gap
        {"the last row of a run", 2, {"1", "2", "", "", "5"}},
        {"the first row", 0, {"2", "3", "", "", "5"}},
    };
    for (const Case &c : cases) {
        EntryCells cells =
            grid(100, {{"1", "11"}, {"2", "12"}, {"3", "13"}, {"", ""}, {"5", "15"}});
        deleteRow(cells, c.row, 5);
        // The row past the gap keeps its cells; the tidy that follows closes the gap.
        EXPECT_EQ(column(cells.x, 5), c.xAfter) << c.what;
        EXPECT_EQ(cells.y[4], "15") << c.what;
        // The tidy closes the gap, leaving the two rows left from the run plus row 4, so 3.
        EXPECT_EQ(tidyRows(cells, KeepRule::XAndY), 3) << c.what;
    }
}

TEST(EntryDelete, FullXyzGridLeavesTheLastRowEmpty)
{
    EntryCells cells(30, true);
    for (std::size_t row = 0; row < 30; ++row)
        cells.x[row] = cells.y[row] = cells.z[row] = std::to_string(row);
    // Rows 5 to 29 each move up one, so row 28 takes "29" and row 29 is left empty.
    deleteRow(cells, 4, 30);
    EXPECT_EQ(cells.x[4], "5");
    EXPECT_EQ(cells.z[28], "29");
    EXPECT_TRUE(allEmptyFrom(cells, 29));
}

TEST(EntryRows, LeadingRowsCountBlanksAsAsked)
{
    const EntryCells cells = grid(100, {{"1", "2"}, {"  ", "3"}, {"4", "5"}});
    // Fill counts the blanks-only X as a filled row, giving 3; Empty stops at it, giving 1.
    EXPECT_EQ(leadingRows(cells, Blanks::Fill), 3);
    EXPECT_EQ(leadingRows(cells, Blanks::Empty), 1);
}

TEST(EntryRows, FirstBadRowLooksAtZOnlyWhenAsked)
{
    const EntryCells cells = grid(30, {{"1", "2", "3"}, {"4", "5", "1e400"}, {"1..2", "1"}}, true);
    // The result is the 1-based number of the first bad row, or 0 when there is none: with Z
    // checked, "1e400" at index 1 gives 2; over three rows without Z, "1..2" at index 2 gives 3.
    EXPECT_EQ(firstBadRow(cells, 2, false), 0);
    EXPECT_EQ(firstBadRow(cells, 2, true), 2);
    EXPECT_EQ(firstBadRow(cells, 3, false), 3);
}

TEST(EntryRows, FillFromTableSkipsEmptyXAndCopyBackLeavesTheRestOfTheTable)
{
    core::state::DataTable table;
    table.dataCount = 3;
    table.xText[0] = "1";
    table.yText[0] = "2";
    table.yText[1] = "orphan";
    table.xText[2] = "5";
    table.yText[2] = "6";
    table.xText[3] = "beyond";
    EntryCells cells(100, false);
    cells.x[50] = "stale";
    // Only the first dataCount rows are copied, and a row with an empty X is cleared whole, so
    // "orphan" and "beyond" stay out and the stale row 50 is emptied.
    fillFromTable(cells, table);
    EXPECT_EQ(column(cells.x, 3), (std::vector<std::string>{"1", "", "5"}));
    EXPECT_EQ(cells.y[1], "");
    EXPECT_TRUE(allEmptyFrom(cells, 3));

    cells.x[0] = "9";
    // Only the first row is written back; the table rows past it keep their texts.
    copyToTable(cells, 1, table);
    EXPECT_EQ(table.xText[0], "9");
    EXPECT_EQ(table.xText[2], "5");
    EXPECT_EQ(table.xText[3], "beyond");
}

TEST(EntryRows, AnyNegativeReadsTheTextsLeniently)
{
    // Lenient reading takes "-0.5x" as -0.5, while "abc" and "" are not negative.
    EXPECT_TRUE(anyNegative({"1", "-0.5x"}));
    EXPECT_FALSE(anyNegative({"abc", "0", ""}));
}

TEST(EntryRows, ClearBadCellsClearsTheGridAndTheTable)
{
    core::state::DataTable table;
    table.xText[0] = "1,5";
    table.yText[0] = "2";
    EntryCells cells = grid(100, {{"1,5", "2"}});
    // "1,5" is the bad cell: it is cleared both in the grid and in the table's X, and Y is left as
    // it was.
    clearBadCells(cells, table);
    EXPECT_EQ(cells.x[0], "");
    EXPECT_EQ(table.xText[0], "");
    EXPECT_EQ(cells.y[0], "2");
}

}  // namespace
