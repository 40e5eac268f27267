/*
 * Tests parsePastedText, which splits clipboard text into X, Y and Z rows up to a row limit and
 * flags too many rows or a too-long line. It also tests pastedTextNeeded, the byte count after
 * which nothing changes the result, and firstBadRow, which finds the first row whose values fail.
 * shown() turns a parse into one string so that each case compares whole.
 */
#include "core/data/pasted_text.h"
#include "core/data/row_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::data::DataRow;

// Each row is written as "[x|y|z]", with an empty field shown as nothing between the bars. For
// example, one row "12" with no Y or Z is "[12||]".
std::string shown(const std::vector<DataRow> &rows)
{
    std::string text;
    for (const DataRow &row : rows)
        text += "[" + row.x + "|" + row.y + "|" + row.z + "]";
    return text;
}

// CRLF, LF and a lone CR all end lines, and blanks, commas and tabs separate fields. Reading stops
// at an empty line, a line ending in "/", or a line of one character. An unended one-character
// last line is still a row, because the appended "/" makes it two characters.
TEST(ParsePastedText, ReadsRowsUntilTheEndMarkerAnEmptyLineOrAOneCharacterLine)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *rows;  // as shown() writes them
    };
    const Case cases[] = {
        {"spreadsheet lines", "1\t2\r\n3\t4\r\n5\t6\r\n", "[1|2|][3|4|][5|6|]"},
        {"no final line end", "1\t2\r\n3\t4\r\n5\t6", "[1|2|][3|4|][5|6|]"},
        {"LF line ends", "1\t2\n3\t4\n5\t6\n", "[1|2|][3|4|][5|6|]"},
        {"lone CR line ends", "1\t2\r3\t4\r5\t6", "[1|2|][3|4|][5|6|]"},
        {"blank and comma", "1 2\r\n3,4", "[1|2|][3|4|]"},
        {"blanks around the texts", "  1 ,  2 , 3  \r\n", "[1|2|3]"},
        {"X, Y and Z", "1,2,3\r\n4\t5\t6\r\n", "[1|2|3][4|5|6]"},
        {"no separator", "12\r\n", "[12||]"},
        {"an empty line ends it", "1,2\r\n\r\n3,4\r\n", "[1|2|]"},
        {"CR CR LF is an empty line", "1,2\r\r\n3,4", "[1|2|]"},
        {"a line of blanks is a row", "1,2\r\n  \r\n3,4", "[1|2|][||][3|4|]"},
        {"a line ending in / is the last", "1,2/\r\n3,4\r\n", "[1|2|]"},
        {"one character ends it", "1,2\r\n7\r\n3,4", "[1|2|]"},
        {"one character after the last line end", "1,2\r\n7\r\n", "[1|2|]"},
        {"one character as the unended last line", "1,2\r\n7", "[1|2|][7||]"},
        // The "/" put after the text keeps the user's own "/" of an unended last line.
        {"/ on the unended last line stays", "1,2/", "[1|2/|]"},
        {"empty text", "", ""},
        // The user's "/" and the one put after the text make a line of two characters.
        {"a lone /", "/", "[/||]"},
        {"an empty first line", "\r\n1,2\r\n", ""},
    };
    // The limit of 100 is far above any case's row count, so tooManyRows must stay false
    // throughout.
    for (const Case &c : cases) {
        const core::data::PastedRows pasted = core::data::parsePastedText(c.text, 100);
        EXPECT_EQ(shown(pasted.rows), c.rows) << c.name;
        EXPECT_FALSE(pasted.tooManyRows) << c.name;
    }
}

// Line i holds "i,2i", so the last row's X tells where reading stopped. For example, 101 lines
// with limit 100 give 100 rows, a last X of "100" and tooManyRows true. Exactly the limit gives
// false.
TEST(ParsePastedText, StopsAtTheRowLimitAndSaysSo)
{
    struct Case
    {
        std::size_t lines;
        std::size_t limit;
        std::size_t rows;
        bool tooMany;
    };
    for (const Case &c :
         {Case{100, 100, 100, false}, Case{101, 100, 100, true}, Case{30, 30, 30, false},
          Case{31, 30, 30, true}, Case{5000, 30, 30, true}}) {
        std::string text;
        for (std::size_t i = 1; i <= c.lines; ++i)
            text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
        const core::data::PastedRows pasted = core::data::parsePastedText(text, c.limit);
        EXPECT_EQ(pasted.rows.size(), c.rows) << c.lines << " lines, limit " << c.limit;
        EXPECT_EQ(pasted.tooManyRows, c.tooMany) << c.lines << " lines, limit " << c.limit;
        EXPECT_EQ(pasted.rows.back().x, std::to_string(c.rows));
    }
    // Lines after the end of the reading do not count.
    EXPECT_FALSE(core::data::parsePastedText("1,2\r\n\r\n3,4\r\n5,6", 1).tooManyRows);
}

// A line longer than kLongestLine stops reading, sets lineTooLong and adds no row of its own. This
// holds whether more lines follow, the line is unended, or it ends in "/". A line of exactly
// kLongestLine characters is not too long.
TEST(ParsePastedText, ALineLongerThanAnyDataLineEndsItWithoutARow)
{
    const std::string longLine(core::data::kLongestLine + 1, '1');
    for (const std::string &text :
         {"1,2\r\n" + longLine + "\r\n3,4", "1,2\r\n" + longLine, "1,2\r\n" + longLine + "/\r\n"}) {
        const core::data::PastedRows pasted = core::data::parsePastedText(text, 100);
        EXPECT_TRUE(pasted.lineTooLong) << text.size();
        EXPECT_EQ(shown(pasted.rows), "[1|2|]") << text.size();
    }
    EXPECT_FALSE(core::data::parsePastedText(longLine.substr(1), 100).lineTooLong);

    // Only the start of a big paste is needed: cut where pastedTextNeeded says, it reads as the
    // whole does.
    const std::size_t needed = core::data::pastedTextNeeded(100);
    std::string rows;
    // The loop runs until rows is longer than needed, so the cut really falls inside the text.
    while (rows.size() <= needed)
        rows += "1.5,2.5\r\n";
    const std::string oneEndlessLine = "1,2\r\n" + std::string(needed, '7');
    // Two kinds of text: many short rows, and one line that never ends. Cut and whole must agree
    // on the rows and both flags, so a caller may read only the first pastedTextNeeded bytes of a
    // huge paste.
    for (const std::string &text : {rows, oneEndlessLine}) {
        const core::data::PastedRows whole = core::data::parsePastedText(text, 100);
        const core::data::PastedRows cut = core::data::parsePastedText(text.substr(0, needed), 100);
        EXPECT_EQ(shown(cut.rows), shown(whole.rows));
        EXPECT_EQ(cut.tooManyRows, whole.tooManyRows);
        EXPECT_EQ(cut.lineTooLong, whole.lineTooLong);
    }
}

// The limit goes into the fixed text in plain decimal.
TEST(ParsePastedText, TooManyRowsMessageNamesTheLimit)
{
    EXPECT_EQ(core::data::tooManyRowsMessage(100), "ﾃﾞｰﾀ数が多過ぎます（100組まで）");
    EXPECT_EQ(core::data::tooManyRowsMessage(30), "ﾃﾞｰﾀ数が多過ぎます（30組まで）");
}

// The result is the 1-based number of the first bad row, or 0 when none is bad. Without Z, the "z"
// in row 1 is ignored and Y "abc" makes row 3 the first bad one. With Z, row 1 fails. An empty X
// fails too.
TEST(FirstBadRow, TestsPastedRowsXThenYAndZOnlyWhenAsked)
{
    const std::vector<DataRow> rows = {{"1", "2", "z"}, {"3", "4", ""}, {"5", "abc", ""}};
    EXPECT_EQ(core::data::firstBadRow(rows, false), 3);
    EXPECT_EQ(core::data::firstBadRow(std::vector<DataRow>(rows.begin(), rows.begin() + 2), false),
              0);
    EXPECT_EQ(core::data::firstBadRow(rows, true), 1);
    EXPECT_EQ(core::data::firstBadRow(std::vector<DataRow>{{"", "1", ""}}, false), 1);
}

}  // namespace
