/*
 * Tests fillTable, which moves rows into a DataTable's X, Y and Z text columns and sets dataCount.
 * It also tests tableValues, which converts the first dataCount rows to doubles with textValue,
 * converting Z only when asked.
 */
#include "core/data/number_text.h"
#include "core/data/table_rows.h"
#include "core/data/table_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::data::DataRow;

// The columns end at 100 entries or at the row count if larger, so 300 old entries shrink to 100
// and 250 rows give 250. Every entry past the rows is emptied.
TEST(FillTable, PutsTheRowsInOrderAndKeepsTheEntryGridsRows)
{
    struct Case
    {
        const char *name;
        std::size_t rows;
        std::size_t columnSize;
    };
    for (const Case &c : {Case{"none", 0, 100}, Case{"three", 3, 100},
                          Case{"a full grid", 100, 100}, Case{"past the grid", 250, 250}}) {
        core::state::DataTable table;
        table.dataCount = 7;
        table.xText.assign(300, "old");
        table.xyzMode = 1;
        std::vector<DataRow> rows;
        for (std::size_t i = 0; i < c.rows; ++i)
            rows.push_back({std::to_string(i), std::to_string(2 * i), i == 1 ? "z" : ""});
        core::data::fillTable(table, std::move(rows));

        EXPECT_EQ(table.dataCount, static_cast<int>(c.rows)) << c.name;
        EXPECT_EQ(table.xText.size(), c.columnSize) << c.name;
        EXPECT_EQ(table.yText.size(), c.columnSize) << c.name;
        EXPECT_EQ(table.zText.size(), c.columnSize) << c.name;
        for (std::size_t i = 0; i < c.columnSize; ++i) {
            const bool data = i < c.rows;
            EXPECT_EQ(table.xText[i], data ? std::to_string(i) : "") << c.name << " row " << i;
            EXPECT_EQ(table.yText[i], data ? std::to_string(2 * i) : "") << c.name << " row " << i;
            EXPECT_EQ(table.zText[i], data && i == 1 ? "z" : "") << c.name << " row " << i;
        }
        EXPECT_EQ(table.xyzMode, 1) << c.name;  // only the texts and the count change
    }
}

TEST(TableValues, ConvertsEveryRowOnceAndZOnlyWhenAsked)
{
    core::state::DataTable table;
    core::data::fillTable(table, {{"1.5", "-2", "3"}, {"1E999", "1E-999", ""}, {" 4 ", "", "x"}});
    // Set after filling, one past the last row, where tableValues must not look.
    table.xText[3] = "99";  // beyond dataCount: not a row

    // The values are exactly textValue's: "1E999" gives infinity, "1E-999" and "" give 0, and " 4
    // " reads through its blanks. Z stays empty when not asked for.
    const core::data::TableValues xy = core::data::tableValues(table, false);
    EXPECT_EQ(xy.count(), 3);
    EXPECT_EQ(xy.x[0], 1.5);
    EXPECT_EQ(xy.y[0], -2.0);
    EXPECT_TRUE(std::isinf(xy.x[1]));
    EXPECT_EQ(xy.y[1], 0.0);
    EXPECT_EQ(xy.x[2], core::data::textValue(" 4 "));
    EXPECT_EQ(xy.y[2], core::data::textValue(""));
    EXPECT_TRUE(xy.z.empty());

    const core::data::TableValues xyz = core::data::tableValues(table, true);
    ASSERT_EQ(xyz.z.size(), 3u);
    EXPECT_EQ(xyz.z[0], 3.0);
    EXPECT_EQ(xyz.z[2], core::data::textValue("x"));
}

}  // namespace
