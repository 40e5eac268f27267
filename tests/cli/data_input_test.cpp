// The batch tool reads a file's numbers without keeping its texts: the numbers and the first bad
// row must be exactly what the table's texts give when the same rows are kept and converted.
#include "cli/data_input.h"

#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/data/table_values.h"
#include "core/state/app_state.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::uint64_t> bits(const std::vector<double> &values)
{
    std::vector<std::uint64_t> all;
    for (const double value : values)
        all.push_back(std::bit_cast<std::uint64_t>(value));
    return all;
}

TEST(DataInput, NumbersWithoutTextsAreTheTablesNumbers)
{
    const std::vector<std::string> files{
        " 1.5 , 2e3\r\n-.5,3.\r\n1 2 3\r\n7\r\n4\t5\t6\r\n",
        "1d2,1E-50\r\n1e39,-0\r\n+3,- 4\r\n1.2.3,5\r\n",  // beyond single precision; odd texts
        "1,2,3\r\n4,5\r\n6,,7\r\n\r\n8,9,10\r\n\r\n",
        "0.1,0.2\r\n0.30000000000000004,1e-320\r\n",
    };
    for (const bool xyz : {false, true}) {
        for (const std::string &file : files) {
            cli::InputChoices lean;
            lean.keepTexts = false;
            lean.xyz = xyz;
            lean.withZ = true;
            const cli::DataInput numbers = cli::readDataInputText(file, lean);
            cli::InputChoices kept = lean;
            kept.keepTexts = true;
            cli::DataInput texts = cli::readDataInputText(file, kept);
            ASSERT_EQ(numbers.error, "") << file;
            EXPECT_TRUE(numbers.rows.empty());

            auto state = std::make_unique<core::state::AppState>();
            core::data::fillTable(state->data, std::move(texts.rows));
            const core::data::TableValues values = core::data::tableValues(state->data, true);
            EXPECT_EQ(bits(numbers.values.x), bits(values.x)) << file;
            EXPECT_EQ(bits(numbers.values.y), bits(values.y)) << file;
            EXPECT_EQ(bits(numbers.values.z), bits(values.z)) << file;
            EXPECT_EQ(numbers.firstBadRow, core::data::firstBadRow(state->data, xyz)) << file;
        }
    }
}

TEST(DataInput, AFailedFileKeepsNothing)
{
    cli::InputChoices lean;
    lean.keepTexts = false;
    const cli::DataInput input = cli::readDataInputText("1,2\r\n3,4\r\n5;6\r\n", lean);
    EXPECT_EQ(input.error, "line 3: 不正なファイルの為、読込めません");
    EXPECT_TRUE(input.values.x.empty());
    EXPECT_TRUE(input.values.y.empty());
}

}  // namespace
