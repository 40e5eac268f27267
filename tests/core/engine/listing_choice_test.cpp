/*
 * Checks three listing helpers against fixed inputs. equationOfListingLine finds the equation
 * number that a report line names, and gives 0 for every other line. listingView returns either
 * the whole report or the summary part of a result listing, both taken from 1-based line slots.
 * copiedText joins lines for copying, ending each with CR LF and dropping form feeds. It returns
 * no value once the number of lines it counts goes past kMostCopiedLines.
 */
#include "core/engine/listing_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(ListingChoice, EquationLinesAndBothSummaryTablesNameTheirEquation)
{
    struct Case
    {
        const char *line;
        int equation;
    };
    // A number counts only in the forms shown: in brackets at the start of an equation line, or
    // after an optional star in either summary table. In the "(7" case the closing bracket is
    // missing, so the line gives 0. A starred first-table row with the "<  99 >" column and
    // nothing after it still gives 7.
    const Case cases[] = {
        // Equation lines of the blocks.
        {"(1) Ｙ＝ -4.20645E+00 Ｘ +  8.27897E+01", 1},
        {"(36) Ｙ＝  3.61997E-01 Ｘ^2", 36},
        {"(40)", 40},
        {"(7 without its bracket", 0},
        // The first summary table, with and without the star.
        {"  ☆  18  <  71 >     1.01510E-03   2.57708E-03  1/Y = aX^3 + bX^2 + cX + d", 18},
        {"       5  <  43 >     1.00000E-02   2.00000E-02  Y = aX + b", 5},
        {"      12  <  43 >     1.00000E-02   2.00000E-02  Y = aX + b", 12},
        // The second summary table.
        {" ☆ 18     1.01510E-03  １/Ｙ＝ -3.32293E-06 Ｘ^3", 18},
        {"    18     1.01510E-03  １/Ｙ＝ -3.32293E-06 Ｘ^3", 18},
        {"     4     1.01510E-03  Ｙ＝ 1.0 Ｘ", 4},
        {"  ☆   7  <  99 >     1.0E-05", 7},
        // Lines that name nothing: headers, data, deviations, separators, blanks.
        {"    Eq No.   Gr     相対誤差(DEV2)  ＭＡＸ誤差      Ｅｑｕａｔｉｏｎ", 0},
        {"    No    相対誤差(DEV2)            回帰方程式", 0},
        {"<< 1--1 >>  1", 0},
        {"   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs", 0},
        {" 5.00000E-01    9.21000E+01    8.06864E+01    -1.14136E+01    -1.23926E-01", 0},
        {"    Dev2=  1.22836E-01    (max=  3.52206E-01)", 0},
        {"-------------------------------------------------------", 0},
        {"Data File Name :cooling.dat      (1970/01/01 0:00:00)", 0},
        {"Title: ", 0},
        {" ", 0},
        {"", 0},
        {"          ", 0},
        {"\f", 0},
    };
    // Streaming the line makes a failure name the exact case that broke.
    for (const Case &c : cases)
        EXPECT_EQ(core::engine::equationOfListingLine(c.line), c.equation) << c.line;
}

TEST(ListingChoice, ViewsShowTheWholeReportOrTheSummaryFromItsFirstLine)
{
    core::state::ResultListing listing;
    // Slot 0 is never shown: the whole view is slots 1 to 5, and the summary view starts at slot
    // 4, so it holds "summary" and "table".
    listing.reportLines = {"", "head", "block", "\f", "summary", "table"};
    listing.reportLineCount = 5;
    listing.reportLineTotal = 5;
    listing.summaryStartLine = 4;
    EXPECT_EQ(core::engine::listingView(listing, false),
              (std::vector<std::string>{"head", "block", "\f", "summary", "table"}));
    EXPECT_EQ(core::engine::listingView(listing, true),
              (std::vector<std::string>{"summary", "table"}));

    // No calculation yet: both views are empty.
    EXPECT_TRUE(core::engine::listingView(core::state::ResultListing{}, false).empty());
    EXPECT_TRUE(core::engine::listingView(core::state::ResultListing{}, true).empty());
}

TEST(ListingChoice, CopyEndsEveryLineWithCrLfSkipsFormFeedsAndRefusesPastTheLimit)
{
    // The form feed gives no line at all. The blank " " line is kept, and the last line also ends
    // in CR LF.
    EXPECT_EQ(core::engine::copiedText({"a", "\f", " ", "b"}), std::string("a\r\n \r\nb\r\n"));
    EXPECT_EQ(core::engine::copiedText({}), std::string());

    // Exactly kMostCopiedLines lines is still accepted.
    std::vector<std::string> most(core::engine::kMostCopiedLines, "x");
    most.push_back("\f");  // a form feed does not count toward the limit
    ASSERT_TRUE(core::engine::copiedText(most).has_value());
    // Each "x" with its CR LF is 3 characters, and the form feed adds nothing.
    EXPECT_EQ(core::engine::copiedText(most)->size(), core::engine::kMostCopiedLines * 3);
    most.push_back("one too many");
    // One counted line past the limit gives no text at all.
    EXPECT_FALSE(core::engine::copiedText(most).has_value());
}

}  // namespace
