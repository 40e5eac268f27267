/*
 * Checks how fit results become printed text: twelve-character data values, the paper table,
 * two-column input data, the page layout and the paging of the listing onto a recording printer.
 * The TextPages fixture sets one small listing with a form-feed line and a summary, and each test
 * changes only what it needs. printTextPages prints in one pass, countTextPages must agree with
 * it, and TextPrintJob prints the same pages in steps, ending or aborting its document once.
 */
#include "core/print/data_value_text.h"
#include "core/print/paper.h"
#include "core/print/recording_printer.h"
#include "core/print/text_pages.h"
#include "core/print/text_print_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Digits past the fifth are cut off, not rounded, so 1.999999 gives 1.99999; a three-digit
// exponent, as for 1e100, makes the text thirteen characters long.
TEST(DataValueText, WritesTwelveCharactersWithTheDigitsCutOff)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0.0, " 0.00000E+00"},     {1.0, " 1.00000E+00"},        {-1.0, "-1.00000E+00"},
        {0.3, " 3.00000E-01"},     {123456.789, " 1.23456E+05"}, {1.999999, " 1.99999E+00"},
        {-2.5e10, "-2.50000E+10"}, {1e-5, " 1.00000E-05"},       {1e100, " 1.00000E+100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::print::dataValueText(c.value), c.text) << c.value;
}

TEST(Paper, NamesCodesAndSheetSizes)
{
    EXPECT_EQ(core::print::paperName(12), "B4");
    // Code 10 has no paper of its own and gets the fallback name exactly as written here.
    EXPECT_EQ(core::print::paperName(10), "Unkown");
    EXPECT_EQ(core::print::paperCode("B5"), 13);
    // An unknown name gives no code, and matching is case-sensitive, so a4 does not match A4.
    EXPECT_FALSE(core::print::paperCode("B6"));
    EXPECT_FALSE(core::print::paperCode("a4"));
    EXPECT_EQ(core::print::paperMillimetres(13, core::print::kPortrait).height, 257);
    EXPECT_EQ(core::print::paperMillimetres(8, core::print::kLandscape).width, 420);
    EXPECT_EQ(core::print::paperMillimetres(99, core::print::kPortrait).width, 210);
}

// Copies the texts pair by pair and takes the count from x, so y must be at least as long as x.
core::state::DataTable table(const Lines &x, const Lines &y)
{
    core::state::DataTable data;
    data.dataCount = static_cast<int>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        data.xText[i] = x[i];
        data.yText[i] = y[i];
    }
    return data;
}

TEST(InputDataLines, PairsTheFirstHalfWithTheSecond)
{
    const std::string lead(14, ' ');
    const std::string gap(10, ' ');
    // Five rows fill three lines: rows 1 to 3 on the left and 4 and 5 on the right, so the left
    // column takes the odd row; each line starts with 14 spaces and puts 10 between the pairs.
    EXPECT_EQ(core::print::inputDataLines(
                  table({"1", "2", "3", "4", "5"}, {"-1", "-2", "-3", "-4", "0"})),
              (Lines{lead + " 1.00000E+00-1.00000E+00" + gap + " 4.00000E+00-4.00000E+00",
                     lead + " 2.00000E+00-2.00000E+00" + gap + " 5.00000E+00 0.00000E+00",
                     lead + " 3.00000E+00-3.00000E+00"}));
    EXPECT_EQ(core::print::inputDataLines(table({"1", "2"}, {"3", "4"})),
              (Lines{lead + " 1.00000E+00 3.00000E+00" + gap + " 2.00000E+00 4.00000E+00"}));
    EXPECT_TRUE(core::print::inputDataLines(table({}, {})).empty());
}

// A4 portrait, margins 20/15/15/15 mm, 10 mm lines of 2 mm characters: 25.6 lines a page,
// 90 characters a line, 2 blank lines on top, 7 blanks of indent.
struct TextPages : ::testing::Test
{
    TextPages()
    {
        printer.characterWidth = 0.2;
        printer.lineHeight = 1.0;
        printer.setFontSize(10);
        // Slot 0 is left empty; slot 1 is the top margin and slot 3 the bottom one, as the
        // landscape measure and the page count cases show.
        state.printMargins = {"", "20", "15", "15", "15"};
        state.data = table({"1"}, {"2"});
        state.listing.reportLines = {"", "FILE", "TITLE", "block", "\f", " ", "S1", "S2"};
        state.listing.reportLineTotal = 7;
        state.listing.summaryStartLine = 5;
    }

    static std::string indented(const std::string &text) { return std::string(7, ' ') + text; }
    static std::string pageNumber(int page)
    {
        return indented(std::string(45, ' ') + "-  " + std::to_string(page) + " -");
    }
    // Blank top lines, the header lines, the input data table of one row.
    static Lines firstPageHead()
    {
        return {" ",
                " ",
                indented("FILE"),
                indented("TITLE"),
                " ",
                indented("INPUT DATA"),
                " ",
                indented(std::string(14, ' ') + " 1.00000E+00 2.00000E+00"),
                " "};
    }
    static void appendBlanks(Lines &lines, int count) { lines.insert(lines.end(), count, " "); }

    core::state::AppState state;
    core::print::RecordingPrinter printer;
};

TEST_F(TextPages, MeasuresThePageInLinesAndCharacters)
{
    // Portrait gives (297 - 20 - 15 - 6) / 10 = 25.6 lines and (210 - 30) / 2 = 90 characters;
    // landscape swaps the sheet sides in the same formulas.
    core::print::PageLayout layout = core::print::measurePage(state, printer);
    EXPECT_DOUBLE_EQ(layout.linesPerPage, 25.6);
    EXPECT_DOUBLE_EQ(layout.charactersPerLine, 90);
    EXPECT_EQ(layout.topBlankLines, 2);
    EXPECT_EQ(layout.indentCharacters, 7);

    printer.setOrientation(core::print::kLandscape);
    layout = core::print::measurePage(state, printer);
    EXPECT_DOUBLE_EQ(layout.linesPerPage, (210 - 20 - 15 - 6) / 10.0);
    EXPECT_DOUBLE_EQ(layout.charactersPerLine, (297 - 30) / 2.0);
}

TEST_F(TextPages, SummaryStartsAtItsLineAndEndsWithThePageNumber)
{
    // Summary-only mode skips the lines before summaryStartLine, the block and the form feed
    // included, and prints from the blank line at 5 after the usual head.
    state.listing.summaryOnly = 1;
    core::print::printTextPages(state, printer);

    Lines expected = firstPageHead();
    expected.insert(expected.end(), {indented(" "), indented("S1"), indented("S2")});
    appendBlanks(expected, 26 - 12 + 1);  // counts 12 .. 26
    expected.push_back(pageNumber(1));
    ASSERT_EQ(printer.documentsEnded, 1);
    ASSERT_EQ(printer.pages.size(), 2u);  // the page printed, and the empty one after it
    EXPECT_EQ(printer.pages[0], expected);
}

TEST_F(TextPages, FormFeedLineFillsThePageAndStartsTheNext)
{
    core::print::printTextPages(state, printer);

    // Three recorded pages: the one ended by the form feed, the summary page, and the empty one
    // after it.
    ASSERT_EQ(printer.pages.size(), 3u);
    Lines first = firstPageHead();
    first.push_back(indented("block"));
    appendBlanks(first, 26 - 10 + 1);
    first.insert(first.end(), {" ", pageNumber(1)});
    EXPECT_EQ(printer.pages[0], first);

    // Page two repeats the blank top lines and the header but not the input data, then goes on
    // with the lines after the form feed.
    Lines second{" ", " ",           indented("FILE"), indented("TITLE"),
                 " ", indented(" "), indented("S1"),   indented("S2")};
    appendBlanks(second, 26 - 8 + 1);
    second.push_back(pageNumber(2));
    EXPECT_EQ(printer.pages[1], second);
}

TEST_F(TextPages, AFullPageBreaksWhenItsCountReachesTheLinesPerPage)
{
    state.listing.reportLines = {"", "FILE", "TITLE"};
    for (int i = 1; i <= 30; ++i)
        state.listing.reportLines.push_back("line " + std::to_string(i));
    state.listing.reportLineTotal = 32;

    core::print::printTextPages(state, printer);

    ASSERT_EQ(printer.pages.size(), 3u);
    const Lines &first = printer.pages[0];
    // 9 lines of head, then lines until the count reaches 26, then " " and the number.
    ASSERT_EQ(first.size(), 28u);
    EXPECT_EQ(first[25], indented("line 17"));
    EXPECT_EQ(first[26], " ");
    EXPECT_EQ(first[27], pageNumber(1));
    const Lines &second = printer.pages[1];
    EXPECT_EQ(second[2], indented("FILE"));
    EXPECT_EQ(second[5], indented("line 18"));
    EXPECT_EQ(second.back(), pageNumber(2));
}

TEST_F(TextPages, BlockModePrintsTheBlockAndItsGrade)
{
    // Block mode prints the selected block instead of the listing, followed by a grade line.
    state.printSource = 1;
    state.listing.selectedBlockLines = {"  >>  4  Y = aLn(X) + b", "    Dev2= 1.0E-02"};
    state.listing.selectedBlockLineCount = 2;
    state.selectedEquationNo = 4;
    state.fits.fitCount = 2;
    state.fits.fitEquationNo = {0, 1, 4};
    // Equation 4 sits at index 2 of fitEquationNo, so its grade is read from slot 2; the grade
    // text keeps its leading space, giving "Gr   = 87".
    state.fits.fitGradeText[2] = " 87";

    core::print::printTextPages(state, printer);

    const Lines &page = printer.pages[0];
    const Lines head = firstPageHead();
    ASSERT_GT(page.size(), head.size() + 3);
    EXPECT_EQ(page[head.size()], indented("  >>  4  Y = aLn(X) + b"));
    EXPECT_EQ(page[head.size() + 2], indented("    Gr   = 87"));
    EXPECT_EQ(page.back(), pageNumber(1));
}

// The count comes from the same layout as the pages: it must match what is printed, for a page
// broken by the form-feed line, pages broken by their length, and margins that leave no room for
// a line at all (the postcard margins on B5), where every listing line ends a page.
TEST_F(TextPages, CountsThePagesThatArePrinted)
{
    struct Case
    {
        const char *name;
        int listingLines;  // lines after the header lines; 0 keeps the fixture's listing
        const char *bottomMargin;
        int expectedPages;
    };
    const Case cases[] = {
        {"form feed", 0, "15", 2},
        {"three full pages and a part", 60, "15", 4},
        {"no room for a line", 0, "290", 7 + 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        core::state::AppState copy = state;
        copy.printMargins[3] = c.bottomMargin;
        if (c.listingLines > 0) {
            copy.listing.reportLines = {"", "FILE", "TITLE"};
            for (int i = 1; i <= c.listingLines; ++i)
                copy.listing.reportLines.push_back("line " + std::to_string(i));
            copy.listing.reportLineTotal = c.listingLines + 2;
        }
        core::print::RecordingPrinter printed;
        printed.lineHeight = printer.lineHeight;
        printed.setFontSize(printer.fontSize());
        core::print::printTextPages(copy, printed);
        // The count uses the fixture's printer and the print a fresh one with the same line height
        // and font size; one is taken off the recorded pages for the empty page after the last.
        EXPECT_EQ(core::print::countTextPages(copy, printer), c.expectedPages);
        EXPECT_EQ(static_cast<int>(printed.pages.size()) - 1, c.expectedPages);
    }
}

// A job prints a page or a few at a time exactly what one pass prints, from the state as it was
// when the job began, and sends the document once, with its last page.
TEST_F(TextPages, AJobPrintsInStepsWhatOnePassPrints)
{
    core::print::RecordingPrinter onePass;
    onePass.lineHeight = printer.lineHeight;
    onePass.setFontSize(printer.fontSize());
    core::print::printTextPages(state, onePass);

    core::print::TextPrintJob job(state, printer);
    // The listing is overwritten after construction; the final comparison with the one-pass pages
    // shows the change does not reach the job's pages.
    state.listing.reportLines.assign(3, "changed after the job began");
    ASSERT_EQ(job.pageCount(), 2);
    job.printPages(1);
    EXPECT_EQ(job.pagesPrinted(), 1);
    EXPECT_FALSE(job.finished());
    EXPECT_EQ(printer.documentsEnded, 0);
    // Asking for five pages when one remains prints only that one, finishes the job and ends the
    // document.
    job.printPages(5);
    EXPECT_TRUE(job.finished());
    EXPECT_EQ(job.pagesPrinted(), 2);
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.pages, onePass.pages);
}

// A stopped job, or one dropped unfinished, leaves nothing of its printout; an earlier printout
// stays as it was sent.
TEST_F(TextPages, AStoppedJobLeavesNothingOfItsPrintout)
{
    core::print::printTextPages(state, printer);
    const auto earlier = printer.pages;
    {
        core::print::TextPrintJob job(state, printer);
        job.printPages(1);
        // Cancelling counts as finished and aborts once; the page already sent does not appear
        // among the recorder's pages.
        job.cancel();
        EXPECT_TRUE(job.finished());
        EXPECT_EQ(printer.documentsAborted, 1);
        EXPECT_EQ(printer.pages, earlier);
    }
    EXPECT_EQ(printer.documentsAborted, 1);  // not dropped twice
    {
        core::print::TextPrintJob job(state, printer);
        // Leaving this scope with the job unfinished aborts its document, and the only document
        // ended is still the first pass.
        job.printPages(1);
    }
    EXPECT_EQ(printer.documentsAborted, 2);
    EXPECT_EQ(printer.pages, earlier);
    EXPECT_EQ(printer.documentsEnded, 1);
}

TEST(ChosenGrade, BySlotForXyDataAndByEquationForXyzData)
{
    core::state::AppState state;
    state.fits.fitCount = 2;
    state.fits.fitEquationNo = {0, 7, 9};
    state.fits.fitGradeText[2] = "100";
    state.fits.fitGradeText[9] = " 50";
    state.selectedEquationNo = 9;
    // With fitCount 2, equation 9 sits at index 2 of fitEquationNo, so xy data reads grade slot 2;
    // xyz data indexes the grades by the equation number 9 itself, and equation 3, in no slot,
    // gives an empty grade.
    EXPECT_EQ(core::print::chosenGrade(state), "100");
    state.data.xyzMode = 1;
    EXPECT_EQ(core::print::chosenGrade(state), " 50");
    state.data.xyzMode = 0;
    state.selectedEquationNo = 3;
    EXPECT_EQ(core::print::chosenGrade(state), "");
}

TEST(ChosenBlock, TakesTheFirstHeaderOfTheNumberUpToDev2)
{
    core::state::ResultListing listing;
    listing.reportLines = {
        "",          "head", "  >>  1  Y = aX + b",         "x",          "    Dev1=",
        "    Dev2=", " ",    "  >> 10  Ln(Y) = aLn(X) + b", "    Dev2= 2"};
    listing.reportLineTotal = 8;
    // A block runs from its header through the next Dev2 line, so Dev1 stays inside it; the header
    // of 10 is not taken for 1, and a number with no header gives no lines.
    EXPECT_EQ(core::print::chosenBlock(listing, 1),
              (Lines{"  >>  1  Y = aX + b", "x", "    Dev1=", "    Dev2="}));
    EXPECT_EQ(core::print::chosenBlock(listing, 10),
              (Lines{"  >> 10  Ln(Y) = aLn(X) + b", "    Dev2= 2"}));
    EXPECT_TRUE(core::print::chosenBlock(listing, 5).empty());
}

}  // namespace
