/*
 * Checks drawAxes, which reads an AppState's plot ranges, axis choices and texts, and writes back
 * the chosen axis bounds, scales and flags. It returns the tick steps it chose and draws onto a
 * RecordingSurface; the tests inspect that surface's recorded lines, texts, scales and clears. The
 * fixture starts each test from applyStartValues with the formula line off. It sets the X range
 * through drawX and the Y range through calcYMin/calcYMax or the typed user range. The helpers
 * then filter the recording by colour, exact position and font size to tell labels, grid lines and
 * ticks apart. The plot area runs from 0 to 600 across and from 0 to -600 upward, since surface y
 * grows downward.
 */
#include "core/plot/draw_axes.h"
#include "core/plot/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using core::plot::RecordingSurface;

// Labels are 9 pt on the screen: with the recording surface's cell, "2" is 9 wide, 18 high.
constexpr double kCellWidth = 9.0;
constexpr double kCellHeight = 18.0;

class DrawAxes : public ::testing::Test
{
protected:
    DrawAxes()
    {
        core::state::applyStartValues(state);
        state.showFormula = 0;
    }

    // Only the X range is set here. The Y range comes from fields each test sets beforehand, and
    // steps keeps the latest return value, so a test that draws twice sees the second drawing's
    // steps.
    void drawX(float low, float high)
    {
        state.plotXMin = low;
        state.plotXMax = high;
        steps = core::plot::drawAxes(state, surface);
    }

    // Labels under the X axis (the caption is lower), left to right.
    std::vector<std::string> xLabels() const
    {
        std::vector<std::string> result;
        for (const auto &text : surface.texts) {
            // X labels are found by an exact y of one cell height below the axis. The X caption
            // sits at 2.4 cells, so it never matches, and neither do the 7 pt printer labels at y
            // 14.
            if (text.y == kCellHeight)
                result.push_back(text.text);
        }
        return result;
    }

    // Labels left of the Y axis, bottom to top.
    std::vector<std::string> yLabels() const
    {
        std::vector<std::string> result;
        for (const auto &text : surface.texts) {
            // The 9 pt size excludes the 10 pt vertical Y caption and the 10 pt title. The x < 0
            // test excludes the X labels, which lie at or right of the axis.
            if (text.fontSize == 9.0 && text.x < 0.0 && text.y <= 0.0)
                result.push_back(text.text);
        }
        return result;
    }

    // Colour plus a shape predicate separates the grey grid lines and ticks from the blue frame
    // and curve.
    int countLines(core::plot::Colour colour, bool (*test)(const RecordingSurface::Line &)) const
    {
        int count = 0;
        for (const auto &line : surface.lines)
            count += line.colour == colour && test(line) ? 1 : 0;
        return count;
    }

    core::state::AppState state;
    RecordingSurface surface;
    core::plot::AxisSteps steps;  // as the last drawing chose them
};

// A grid line spans exactly the full height from 0 to -600, while ticks are shorter, so exact
// comparison keeps ticks out of the count.
bool isVerticalGridLine(const RecordingSurface::Line &line)
{
    return line.x1 == line.x2 && line.y1 == 0.0 && line.y2 == -600.0;
}

bool isHorizontalGridLine(const RecordingSurface::Line &line)
{
    return line.y1 == line.y2 && line.x1 == 0.0 && line.x2 == 600.0;
}

TEST_F(DrawAxes, RangeZeroToSevenHasIntegerLabelsWithTheirPoint)
{
    state.calcYMin = 0.0f;
    state.calcYMax = 1.0f;
    drawX(0.0f, 7.0f);
    EXPECT_EQ(steps.x, 1.0f);
    EXPECT_EQ(state.axisXMin, 0.0f);
    EXPECT_EQ(state.axisXMax, 7.0f);
    // Labels use a leading-point form: zero prints as ".0" and integers keep a trailing point.
    const std::vector<std::string> expected{".0", "1.", "2.", "3.", "4.", "5.", "6.", "7."};
    EXPECT_EQ(xLabels(), expected);
    EXPECT_EQ(countLines(core::plot::kGrey, isVerticalGridLine), 6);  // none on the closing side
    // Each label is centred on its tick: "3." is two cells wide.
    EXPECT_NEAR(surface.texts[3].x, 3 * 600.0 / 7 - kCellWidth, 1E-3);
    // The frame is blue, a closed box drawn again at the end: 4 + 2 lines.
    EXPECT_EQ(countLines(core::plot::kBlue, [](const RecordingSurface::Line &) { return true; }),
              6);
    EXPECT_EQ(surface.clears, 1);
}

TEST_F(DrawAxes, LargeAndSmallLabelsUseTheExponentForm)
{
    const struct
    {
        float low, high;
        std::vector<std::string> labels;
    } cases[] = {
        {0.0f, 25000.0f, {".0", "5000.", "1.0E+4", "1.5E+4", "2.0E+4", "2.5E+4"}},
        {0.0f,
         0.00004f,
         {".0", "5.0E-6", "1.0E-5", ".000015", ".00002", ".000025", ".00003", ".000035", ".00004"}},
    };
    // The recorder is emptied before each case so that xLabels sees only this drawing. The Y range
    // is pinned to 0..1 so that the Y axis does not vary between cases.
    for (const auto &c : cases) {
        surface.forget();
        state.calcYMin = 0.0f;
        state.calcYMax = 1.0f;
        drawX(c.low, c.high);
        EXPECT_EQ(xLabels(), c.labels) << c.high;
    }
}

TEST_F(DrawAxes, RangesRoundOutwardToTheirSteps)
{
    const struct
    {
        float low, high;
        float step, axisLow, axisHigh;
    } cases[] = {
        {0.13f, 0.87f, 0.1f, 0.1f, 0.9f},
        {-3.7f, 12.2f, 2.0f, -4.0f, 14.0f},
        {100.0f, 350.0f, 50.0f, 100.0f, 350.0f},
    };
    // Each range is used for both axes, so X and Y must agree on the step and rounded bounds.
    // Example: -3.7..12.2 gets step 2 and widens to -4..14, an axis 18 wide, giving axisXScale 600
    // / 18, about 33.3 units per unit.
    for (const auto &c : cases) {
        state.calcYMin = c.low;
        state.calcYMax = c.high;
        drawX(c.low, c.high);
        EXPECT_FLOAT_EQ(steps.x, c.step) << c.low;
        EXPECT_FLOAT_EQ(state.axisXMin, c.axisLow) << c.low;
        EXPECT_FLOAT_EQ(state.axisXMax, c.axisHigh) << c.low;
        EXPECT_FLOAT_EQ(state.axisYMin, c.axisLow) << c.low;
        EXPECT_FLOAT_EQ(state.axisYMax, c.axisHigh) << c.low;
        EXPECT_FLOAT_EQ(state.axisXScale, 600.0f / (c.axisHigh - c.axisLow)) << c.low;
    }
}

TEST_F(DrawAxes, ZeroReachedAsASinglePrecisionResidue)
{
    // Summing 0.1 from -0.3 misses zero by about 7.45E-9: the Y axis treats that as zero, the X
    // axis writes it out.
    state.calcYMin = -0.3f;
    state.calcYMax = 0.2f;
    drawX(-0.3f, 0.2f);
    // The Y step of 0.1 is what produces the running sum that misses zero.
    EXPECT_FLOAT_EQ(steps.y, 0.1f);
    const std::vector<std::string> expectedY{"-.3", "-.2", "-.1", ".0", ".1", ".2"};
    EXPECT_EQ(yLabels(), expectedY);
    const std::vector<std::string> expectedX{"-.3", "-.2", "-.1", "-7.451E-9", ".1", ".2"};
    EXPECT_EQ(xLabels(), expectedX);
}

// A log X axis keeps the data bounds 2..300 unrounded. Its scale is 600 / ln(300 / 2), so X = 2
// maps to 0 and X = 300 to 600.
TEST_F(DrawAxes, LogXFromTwoToThreeHundredLabelsOnlyPowersOfTen)
{
    state.axisModeChoice[4] = 1;
    state.calcYMin = 0.0f;
    state.calcYMax = 1.0f;
    drawX(2.0f, 300.0f);
    ASSERT_EQ(state.axisFlags[4], 1);
    EXPECT_EQ(state.axisXMin, 2.0f);
    EXPECT_EQ(state.axisXMax, 300.0f);
    const double scale = 600.0 / std::log(150.0);
    EXPECT_NEAR(state.axisXLogScale, scale, 1E-3);
    const std::vector<std::string> expected{"10.", "100."};
    EXPECT_EQ(xLabels(), expected);
    // Grid lines at the majors 3..9, 10, 20..100, 200; not at the end 300.
    EXPECT_EQ(countLines(core::plot::kGrey, isVerticalGridLine), 18);
    // pos maps a value to its surface x on this axis. ticksBetween counts only the short ticks
    // from 0 to -12 that lie strictly between two values, keeping a 1E-3 margin so the ticks at
    // the ends themselves are not counted.
    const auto pos = [&](double x) { return scale * std::log(x / 2.0); };
    const auto ticksBetween = [&](double low, double high) {
        int count = 0;
        for (const auto &line : surface.lines) {
            const bool shortTick = line.x1 == line.x2 && line.y1 == 0.0 && line.y2 == -12.0;
            count += shortTick && line.x1 > pos(low) + 1E-3 && line.x1 < pos(high) - 1E-3;
        }
        return count;
    };
    EXPECT_EQ(ticksBetween(2.0, 3.0), 9);  // gap of about 5.6 units
    EXPECT_EQ(ticksBetween(9.0, 10.0), 0);
}

TEST_F(DrawAxes, LogYWithShortDecadesLabelsAndGridsPowersOfTen)
{
    // axisModeChoice[3] asks for a log Y axis. axisFlags[3] records whether drawAxes actually used
    // one, which is why it is checked after drawing.
    state.axisModeChoice[3] = 1;
    state.calcYMin = 1.0f;
    state.calcYMax = 1000.0f;
    drawX(0.0f, 1.0f);
    ASSERT_EQ(state.axisFlags[3], 1);
    const std::vector<std::string> expected{"1.", "10.", "100.", "1000."};
    EXPECT_EQ(yLabels(), expected);
    // Decades of 200 units are long enough for a grid line at every major but the top.
    EXPECT_EQ(countLines(core::plot::kGrey, isHorizontalGridLine), 26);
}

TEST_F(DrawAxes, LogXStopsAfterTwoHundredMajors)
{
    // Nine majors a decade: 30 decades of X need 270; the 38 decades of Y (the widest ratio
    // single precision holds) need 342, within the Y axis's 500.
    state.axisModeChoice[3] = 1;
    state.axisModeChoice[4] = 1;
    state.calcYMin = 1E-19f;
    state.calcYMax = 1E19f;
    drawX(1.0f, 1E30f);
    ASSERT_EQ(state.axisFlags[3], 1);
    ASSERT_EQ(state.axisFlags[4], 1);
    int xMajors = 0;
    int yMajors = 0;
    // Major ticks are identified by their exact end points. X majors run from 8 below the axis to
    // 12 above it. Y majors end 5.6 to the right and start either 5.6 to the left or at the axis.
    for (const auto &line : surface.lines) {
        xMajors += line.x1 == line.x2 && line.y1 == 8.0 && line.y2 == -12.0;
        yMajors += line.y1 == line.y2 && line.x2 == 5.6 && (line.x1 == -5.6 || line.x1 == 0.0);
    }
    // The two counts show a cap on the X axis only: X stops at 200, while all 342 Y majors are
    // drawn.
    EXPECT_EQ(xMajors, 200);
    EXPECT_EQ(yMajors, 342);
}

TEST_F(DrawAxes, LogChoiceOverANonPositiveRangeDrawsLinearOnce)
{
    // A log choice over a range that reaches zero or below falls back. The log flags are cleared
    // while the user's choices stay set, and axisFlags[1] and [2] are set instead.
    state.axisModeChoice[3] = 1;
    state.axisModeChoice[4] = 1;
    state.calcYMin = -1.0f;
    state.calcYMax = 5.0f;
    drawX(0.0f, 10.0f);
    EXPECT_EQ(state.axisFlags[3], 0);
    EXPECT_EQ(state.axisFlags[4], 0);
    EXPECT_EQ(state.axisModeChoice[3], 1);
    EXPECT_EQ(state.axisModeChoice[4], 1);
    EXPECT_EQ(state.axisFlags[1], 1);
    EXPECT_EQ(state.axisFlags[2], 1);
}

TEST_F(DrawAxes, EmptyXRangeDrawsNoTicksAndKeepsTheScale)
{
    // With equal X bounds the step becomes 1E-15 rather than zero. The earlier axisXScale of 42 is
    // left untouched, and only the single label "3." is written, with no grid lines.
    state.axisXScale = 42.0f;
    state.calcYMin = 0.0f;
    state.calcYMax = 1.0f;
    drawX(3.0f, 3.0f);
    EXPECT_FLOAT_EQ(steps.x, 1E-15f);
    EXPECT_EQ(state.axisXScale, 42.0f);
    EXPECT_EQ(xLabels(), std::vector<std::string>{"3."});
    EXPECT_EQ(countLines(core::plot::kGrey, isVerticalGridLine), 0);
}

TEST_F(DrawAxes, TypedYRangeWithMinAboveMaxDrawsNoYTicks)
{
    // A typed Y range with its min above its max is taken as typed. plotYMin 5 and plotYMax 1 give
    // a negative scale, and only the label at the start is drawn, with no grid lines.
    state.userYRangeSet = 1;
    state.userYMin = 5.0f;
    state.userYMax = 1.0f;
    drawX(0.0f, 7.0f);
    EXPECT_EQ(state.plotYMin, 5.0f);
    EXPECT_EQ(state.plotYMax, 1.0f);
    EXPECT_LT(state.axisYScale, 0.0f);
    EXPECT_EQ(yLabels(), std::vector<std::string>{"5."});
    EXPECT_EQ(countLines(core::plot::kGrey, isHorizontalGridLine), 0);
}

TEST_F(DrawAxes, YRangeComesFromTypedThenObservedThenCalculated)
{
    // The three drawings share one state and show the precedence. The calculated maximum 10 comes
    // first; observed 4 takes over once yAxisFromObserved is set; typed 7 wins once userYRangeSet
    // is set, even with observed still on. After drawing, axisBusy and plotOpening are back to 0.
    state.calcYMin = 0.0f;
    state.calcYMax = 10.0f;
    state.observedYMin = 2.0f;
    state.observedYMax = 4.0f;
    drawX(0.0f, 1.0f);
    EXPECT_EQ(state.plotYMax, 10.0f);
    state.yAxisFromObserved = 1;
    drawX(0.0f, 1.0f);
    EXPECT_EQ(state.plotYMax, 4.0f);
    state.userYRangeSet = 1;
    state.userYMax = 7.0f;
    drawX(0.0f, 1.0f);
    EXPECT_EQ(state.plotYMax, 7.0f);
    EXPECT_EQ(state.axisBusy, 0);
    EXPECT_EQ(state.plotOpening, 0);
}

TEST_F(DrawAxes, ScreenScaleAndPrintMarginsWidenIt)
{
    // On the screen the scale is the fixed window at -70, -720, 730 wide and 840 high. With
    // printSource 2 and these margins, left moves by 30 to -100, top by 20 to -740, the width
    // grows by 44 and the height by 20.
    drawX(0.0f, 1.0f);
    ASSERT_FALSE(surface.scales.empty());
    EXPECT_EQ(surface.scales.back().left, -70.0);
    EXPECT_EQ(surface.scales.back().top, -720.0);
    EXPECT_EQ(surface.scales.back().width, 730.0);
    EXPECT_EQ(surface.scales.back().height, 840.0);
    state.printSource = 2;
    state.printMargins = {"", "10", "15", "0", "7.4"};  // top, left, bottom, right in mm
    drawX(0.0f, 1.0f);
    EXPECT_EQ(surface.scales.back().left, -100.0);
    EXPECT_EQ(surface.scales.back().top, -740.0);
    EXPECT_EQ(surface.scales.back().width, 774.0);
    EXPECT_EQ(surface.scales.back().height, 860.0);
}

TEST_F(DrawAxes, PrinterUsesItsMarginsTicksWidthsAndDoesNotClear)
{
    // With drawToPrinter set, the surface is not cleared and the window is shorter: top -660,
    // height 720. The blue lines along the axis take printLineWidths[1], grey grid lines take [2]
    // and major ticks take [3]. Tick lengths are divided by the page aspect 720 / 730.
    state.drawToPrinter = 1;
    state.printLineWidths = {0, 3, 2, 4, 5};
    state.printFontSizeIndex = 3;  // a size under 9 points: labels at 7 pt
    state.printFontSize = 8;
    state.printFontIndex = 2;
    state.graphTexts[0] = "T";
    drawX(0.0f, 7.0f);
    EXPECT_EQ(surface.clears, 0);
    EXPECT_EQ(surface.scales.back().top, -660.0);
    EXPECT_EQ(surface.scales.back().height, 720.0);
    const double userAspect = 720.0 / 730.0;
    bool majorFound = false;
    for (const auto &line : surface.lines) {
        if (line.colour == core::plot::kBlue && line.y1 == 0.0 && line.y2 == 0.0) {
            EXPECT_EQ(line.width, 3.0);
        }
        if (line.colour == core::plot::kGrey && line.y1 == 8.0) {
            majorFound = true;
            EXPECT_NEAR(line.y2, -10.4 / userAspect, 1E-9);
            EXPECT_EQ(line.width, 4.0);
        }
        if (line.colour == core::plot::kGrey && isVerticalGridLine(line)) {
            EXPECT_EQ(line.width, 2.0);
        }
    }
    EXPECT_TRUE(majorFound);
    EXPECT_EQ(surface.texts.front().fontSize, 7.0);
    EXPECT_EQ(surface.texts.front().y, 14.0);  // the 7 pt cell height
    // The title uses printFontSize and a font name built from printFontIndex, and sits at y -645,
    // above the shorter printer window's plot.
    const auto &title = surface.texts.back();
    EXPECT_EQ(title.text, "T");
    EXPECT_EQ(title.fontName, "Font2");
    EXPECT_EQ(title.fontSize, 8.0);
    EXPECT_EQ(title.y, -645.0);
}

TEST_F(DrawAxes, YCaptionIsWrittenUpwardOneCharacterAtATime)
{
    // The Y caption is written in a vertical font, one text per character, stacked upward from the
    // middle of the axis at -300. A single character is raised by 0.75 cells, to -313.5. With two
    // characters the first sits at -300 and the second 1.5 cells higher.
    state.calcYMin = 0.0f;
    state.calcYMax = 1.0f;
    state.graphTexts[2] = "Ｙ";
    drawX(0.0f, 1.0f);
    std::vector<RecordingSurface::Text> vertical;
    for (const auto &text : surface.texts) {
        if (text.fontName == "@ＭＳ ゴシック")
            vertical.push_back(text);
    }
    ASSERT_EQ(vertical.size(), 1U);
    EXPECT_DOUBLE_EQ(vertical[0].y, -300.0 - 0.75 * kCellHeight);
    EXPECT_EQ(vertical[0].fontSize, 10.0);

    surface.forget();
    state.graphTexts[2] = "ab";
    drawX(0.0f, 1.0f);
    vertical.clear();
    for (const auto &text : surface.texts) {
        if (text.fontName == "@ＭＳ ゴシック")
            vertical.push_back(text);
    }
    ASSERT_EQ(vertical.size(), 2U);
    EXPECT_EQ(vertical[0].text, "a");
    EXPECT_DOUBLE_EQ(vertical[0].y, -300.0);                      // k = 1
    EXPECT_DOUBLE_EQ(vertical[1].y, -300.0 - 1.5 * kCellHeight);  // k = 0, above
    // Y labels ".0" .. "1." are at most two characters wide.
    EXPECT_DOUBLE_EQ(vertical[0].x, -(2 + 2.5) * kCellWidth - 2 * kCellWidth);
}

TEST_F(DrawAxes, XCaptionCentresAndYTicksFollowThePictureAspect)
{
    // The caption's x is the middle 300, less half a cell, less half the caption's own width: 300
    // - 4.5 - 5 = 290.5.
    state.calcYMin = 0.0f;
    state.calcYMax = 1.0f;
    drawX(0.0f, 1.0f);  // caption "Ｘ" of the start values, 10 pt: 10 units wide
    const auto caption = std::find_if(surface.texts.begin(), surface.texts.end(),
                                      [](const auto &text) { return text.text == "Ｘ"; });
    ASSERT_NE(caption, surface.texts.end());
    EXPECT_DOUBLE_EQ(caption->x, 300.0 - kCellWidth / 2 - 10.0 / 2);
    EXPECT_DOUBLE_EQ(caption->y, 2.4 * kCellHeight);
    EXPECT_EQ(caption->fontSize, 10.0);

    // The picture was 9000 × 6000 twips before the drawing placed it: aspect 2/3.
    const double aspect = 6000.0 / 9000.0;
    // A Y major runs from 8.8 left of the axis to 10.4 right of it, both scaled by the aspect.
    // Five such ticks are expected for this 0..1 range.
    const auto isYMajor = [&](const RecordingSurface::Line &line) {
        return line.y1 == line.y2 && std::fabs(line.x1 + 8.8 * aspect) < 1E-9 &&
               std::fabs(line.x2 - 10.4 * aspect) < 1E-9;
    };
    EXPECT_EQ(std::count_if(surface.lines.begin(), surface.lines.end(), isYMajor), 5);

    surface.forget();
    // A caption made only of blanks is still drawn, placed at 300 less half a cell with no width
    // term of its own.
    state.graphTexts[1] = "  ";
    drawX(0.0f, 1.0f);
    const auto blank = std::find_if(surface.texts.begin(), surface.texts.end(),
                                    [](const auto &text) { return text.text == "  "; });
    ASSERT_NE(blank, surface.texts.end());
    EXPECT_DOUBLE_EQ(blank->x, 300.0 - kCellWidth / 2);
}

TEST_F(DrawAxes, FormulaLineAndTitleOnTheScreen)
{
    // With showFormula on, the second-to-last text is the formula line. It shows the equation
    // number padded to two places in brackets, followed by plotEquationText, at x -3, y -640, in 8
    // pt. The title comes last, at titleLeftMargin less 8, that is 92, and y -690.
    state.showFormula = 1;
    state.selectedEquationNo = 5;
    state.plotEquationText = "Y = 1";
    state.graphTexts[0] = "Title";
    state.titleLeftMargin = 100.0f;
    drawX(0.0f, 1.0f);
    ASSERT_GE(surface.texts.size(), 2U);
    const auto &formula = surface.texts[surface.texts.size() - 2];
    EXPECT_EQ(formula.text, "[ 5]  Y = 1");
    EXPECT_EQ(formula.x, -3.0);
    EXPECT_EQ(formula.y, -640.0);
    EXPECT_EQ(formula.fontSize, 8.0);
    const auto &title = surface.texts.back();
    EXPECT_EQ(title.text, "Title");
    EXPECT_EQ(title.x, 92.0);
    EXPECT_EQ(title.y, -690.0);
    EXPECT_EQ(title.fontSize, 10.0);
}

}  // namespace
