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
#include <optional>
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

// A long file is read as two halves side by side. Wherever it is split, the halves must give what
// one pass gives, or be refused so that one pass reads the file.
TEST(DataInput, HalvesGiveWhatOnePassGivesOrAreRefused)
{
    struct Case
    {
        const char *text;
        bool header;
        bool comments;
    };
    const std::vector<Case> cases{
        {"1,2\r\n3,4\r\n5,x\r\n7,8\r\n9,1e39\r\n", false, false},
        {"x,y\r\n1,2\r\n3,4\r\n5,6\r\n", true, false},
        {"# a\r\nx,y\r\n1,2\r\n# b\r\n3,4\r\n\r\n# c\r\n5,6\r\n\r\n\r\n", true, true},
        {"1,2\n\n3,4\n \n5,6\n", false, false},      // blank lines within are rows
        {"1,2\n3,4\n5;6\n7,8\n", false, false},      // a line the rules refuse
        {"1,2\n3,4\n# 5\n6,7\n", false, false},      // a comment without --comments
        {"1,2\r3,4\n5,6\r\n7,8\n\n", false, false},  // every kind of line end
        {"1 2 3\n4\t5\t6\n7,8,9\n", false, false},
        {"1,2\n3,4\n\n\n", false, false},
    };
    std::size_t accepted = 0;
    for (const Case &c : cases) {
        const std::string_view text(c.text);
        for (const bool xyz : {false, true}) {
            cli::InputChoices choices;
            choices.keepTexts = false;
            choices.header = c.header;
            choices.comments = c.comments;
            choices.xyz = xyz;
            choices.withZ = true;
            const cli::DataInput whole = cli::readDataInputText(text, choices);
            for (std::size_t split = 1; split < text.size(); ++split) {
                if (text[split - 1] != '\n')
                    continue;
                const std::optional<cli::DataInput> halves =
                    cli::readDataInputHalves(text, choices, split);
                if (!halves)
                    continue;
                ++accepted;
                const std::string where =
                    std::string(c.text) + " split at " + std::to_string(split);
                EXPECT_EQ(whole.error, "") << where;
                EXPECT_EQ(bits(halves->values.x), bits(whole.values.x)) << where;
                EXPECT_EQ(bits(halves->values.y), bits(whole.values.y)) << where;
                EXPECT_EQ(bits(halves->values.z), bits(whole.values.z)) << where;
                EXPECT_EQ(halves->firstBadRow, whole.firstBadRow) << where;
                EXPECT_EQ(halves->headerNames.has_value(), whole.headerNames.has_value()) << where;
            }
        }
    }
    EXPECT_GT(accepted, 20u);

    // A long plain file is split in the middle and read in halves.
    std::string plain;
    for (int i = 0; i < 100000; ++i)
        plain += std::to_string(i) + "," + std::to_string(i % 7 == 0 ? -i : i * 3) + "\r\n";
    cli::InputChoices lean;
    lean.keepTexts = false;
    const std::size_t middle = plain.find('\n', plain.size() / 2) + 1;
    ASSERT_TRUE(cli::readDataInputHalves(plain, lean, middle).has_value());
    const cli::DataInput read = cli::readDataInputText(plain, lean);
    ASSERT_EQ(read.values.x.size(), 100000u);
    EXPECT_EQ(read.values.x[99999], 99999.0);
    EXPECT_EQ(read.values.y[7], -7.0);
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
