/*
 * Checks the point-list text helpers, all working on "x,y" lines ended by CRLF. Normalising drops
 * empty lines and ends every kept line with CRLF. It keeps a line without a comma only if a line
 * with a comma follows it, stops after kMaxListLines lines, and must give back its own output
 * unchanged. The other tests check listIsValid, lineNotOnePoint with its message, and
 * listFileText.
 */
#include "core/digitiser/point_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PointList, NormalisingKeepsNonEmptyLinesUntilNoCommaFollows)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *normalised;
        int lines;
    };
    // Trailing lines without a comma are dropped, but "34" stays because "5,6" follows it. When no
    // line has a comma, only the first line is kept.
    const Case cases[] = {
        {"captured lines", "1,2\r\n3,4\r\n", "1,2\r\n3,4\r\n", 2},
        {"empty lines dropped", "1,2\r\n\r\n\r\n3,4\r\n", "1,2\r\n3,4\r\n", 2},
        {"last line without a line end", "1,2\r\n3,4", "1,2\r\n3,4\r\n", 2},
        {"trailing text without a comma", "1,2\r\n3,4\r\n5\r\n\r\n", "1,2\r\n3,4\r\n", 2},
        {"a line without a comma before a point stays", "1,2\r\n34\r\n5,6\r\n",
         "1,2\r\n34\r\n5,6\r\n", 3},
        {"empty", "", "", 0},
        {"no comma at all: the first line is kept", "12\r\n34\r\n", "12\r\n", 1},
    };
    for (const Case &c : cases) {
        const core::digitiser::NormalisedList list = core::digitiser::normaliseList(c.text);
        EXPECT_EQ(list.text, c.normalised) << c.name;
        EXPECT_EQ(list.lines, c.lines) << c.name;
        // A second pass must change nothing, or the list shown would shift each time it is
        // normalised.
        EXPECT_EQ(core::digitiser::normaliseList(list.text).text, list.text)
            << c.name << ": stable";
    }
}

TEST(PointList, NormalisingStopsAfterAHundredLines)
{
    std::string text;
    // 150 lines "0,1" to "149,1"; only the first 100 survive, so the text ends with "99,1".
    for (int i = 0; i < 150; ++i)
        text += core::digitiser::listLine(std::to_string(i), "1");
    const core::digitiser::NormalisedList list = core::digitiser::normaliseList(text);
    EXPECT_EQ(list.lines, core::digitiser::kMaxListLines);
    EXPECT_EQ(list.text.substr(list.text.size() - 6), "99,1\r\n");

    // Lines without a point kept only because a comma follows past the limit do not stay: the
    // list shown must normalise to itself.
    std::string cut = "1,2\r\n";
    for (int i = 1; i < core::digitiser::kMaxListLines; ++i)
        cut += "x\r\n";
    // "1,2" plus 99 "x" lines fill the limit, so "3,4" falls past it. The "x" lines are then left
    // with no comma line after them and all go.
    cut += "3,4\r\n";
    const core::digitiser::NormalisedList once = core::digitiser::normaliseList(cut);
    EXPECT_EQ(once.text, "1,2\r\n");
    EXPECT_EQ(core::digitiser::normaliseList(once.text).text, once.text);
}

TEST(PointList, EveryLineMustHoldAComma)
{
    EXPECT_TRUE(core::digitiser::listIsValid("1,2\r\n3,4\r\n"));
    EXPECT_TRUE(core::digitiser::listIsValid(""));
    EXPECT_TRUE(
        core::digitiser::listIsValid("1,2\r\n\r\n3,4\r\n5\r\n"));  // "5": nothing follows it
    EXPECT_FALSE(core::digitiser::listIsValid("1,2\r\n34\r\n5,6\r\n"));
    EXPECT_FALSE(core::digitiser::listIsValid("12\r\n3,4\r\n"));
}

TEST(PointList, EveryLineHandedOverIsOnePoint)
{
    // Spaces after the comma and exponent notation are accepted, and empty lines are skipped
    // rather than reported.
    EXPECT_EQ(core::digitiser::lineNotOnePoint("1,2\r\n\r\n3.5E+01, -4\r\n"), std::nullopt);
    EXPECT_EQ(core::digitiser::lineNotOnePoint(""), std::nullopt);
    struct Case
    {
        const char *text;
        int line;
    };
    // The result is the 1-based number of the first bad line, with empty lines counted.
    const Case cases[] = {
        {"1,2\r\n8,966.11667,55\r\n", 2},  // two points glued by an edit
        {"1,2\r\n\r\n3,\r\n", 3},          // empty lines count; Y cut off
        {"x,2\r\n", 1},
        {"1,2\n3;4\n", 2},  // a lone LF ends a line too
    };
    for (const Case &c : cases)
        EXPECT_EQ(core::digitiser::lineNotOnePoint(c.text), c.line) << c.text;
    // The message embeds the line number given.
    EXPECT_EQ(core::digitiser::notOnePointMessage(12), "12行目のﾃﾞｰﾀが不正です");
}

TEST(PointList, FileTextEndsWithOneLineEnd)
{
    EXPECT_EQ(core::digitiser::listFileText("1,2\r\n3,4\r\n"), "1,2\r\n3,4\r\n");
    // A missing final line end is added, and one already present is not doubled.
    EXPECT_EQ(core::digitiser::listFileText("1,2\r\n3,4"), "1,2\r\n3,4\r\n");
}

}  // namespace
