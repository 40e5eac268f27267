/*
 * Checks drawPlot, which parses the table's text rows and takes the fitted slot whose equation
 * number matches selectedEquationNo. It samples that curve into state.curveX and curveY from index
 * 1, sets the axes, and draws curve lines and observed-point circles on a RecordingSurface. The
 * fixture fills the table and one fit slot, then draws over an X range. Its helpers count the
 * stored samples and take the curve lines from among the blue ones. A second group redraws odd
 * tables twice and requires every recorded coordinate to be finite.
 */
#include "core/plot/draw_plot.h"
#include "core/plot/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::plot::RecordingSurface;

class DrawPlot : public ::testing::Test
{
protected:
    DrawPlot()
    {
        core::state::applyStartValues(state);
        state.showFormula = 0;
    }

    // Rows are given as text, the form the table stores, so drawPlot has to parse them itself.
    // Only the first dataCount cells are set.
    void setData(const std::vector<std::pair<std::string, std::string>> &rows)
    {
        state.data.dataCount = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            state.data.xText[i] = rows[i].first;
            state.data.yText[i] = rows[i].second;
        }
    }

    // One fitted slot: equation number and coefficients a, b, c.
    void setFit(int equationNo, double a, double b, double c)
    {
        // Index 0 of each array is left at zero and the single fit sits at index 1, with fitCount
        // 1. D and E are zeroed, so only a, b and c shape the curve.
        auto &fits = state.fits;
        fits.fitCount = 1;
        fits.fitEquationNo = {0, equationNo};
        fits.fitCoefA = {0, a};
        fits.fitCoefB = {0, b};
        fits.fitCoefC = {0, c};
        fits.fitCoefD = {0, 0};
        fits.fitCoefE = {0, 0};
        fits.fitEquationText = {"", "Y = curve"};
        state.selectedEquationNo = equationNo;
    }

    void draw(float low, float high)
    {
        state.plotXMin = low;
        state.plotXMax = high;
        core::plot::drawPlot(state, surface);
    }

    // The first sample is at index 1, so the number of stored points is one less than the vector's
    // size.
    std::size_t curvePoints() const { return state.curveX.size() - 1; }

    // Blue lines after the four frame lines and before the two closing ones are the curve.
    std::vector<RecordingSurface::Line> curveLines() const
    {
        std::vector<RecordingSurface::Line> result;
        int blue = 0;
        for (const auto &line : surface.lines) {
            if (line.colour == core::plot::kBlue && ++blue > 6)
                result.push_back(line);
        }
        return result;
    }

    core::state::AppState state;
    RecordingSurface surface;
};

TEST_F(DrawPlot, SamplesHundredOrThreeHundredPoints)
{
    setData({{"0", "0"}, {"5", "5"}, {"10", "10"}});
    setFit(1, 1, 0, 0);
    draw(0.0f, 10.0f);
    // 99 intervals give at most 100 points, and the range allows one fewer. Switching the Y axis
    // to the observed points raises the count to 299 intervals.
    EXPECT_EQ(state.curveIntervals, 99);
    EXPECT_GE(curvePoints(), 99U);
    EXPECT_LE(curvePoints(), 100U);
    EXPECT_EQ(state.curveX[1], 0.0f);
    EXPECT_EQ(state.plotEquationText, "Y = curve");

    state.yAxisFromObserved = 1;
    draw(0.0f, 10.0f);
    EXPECT_EQ(state.curveIntervals, 299);
    EXPECT_GE(curvePoints(), 299U);
    EXPECT_LE(curvePoints(), 300U);
}

TEST_F(DrawPlot, SampleAtZeroIsSkippedOrMovedOffThePole)
{
    const struct
    {
        int equationNo;
        float firstX;  // of the stored curve
    } cases[] = {
        {13, 0.1f},                                                 // skipped
        {22, 0.1f},                                                 // skipped
        {34, 0.1f},                                                 // skipped
        {15, static_cast<float>(std::cbrt(1.0 / std::exp(30.0)))},  // moved
        {19, 0.0f},                                                 // 1E-30 stands in for it
        {1, 0.0f},
    };
    setData({{"0", "1"}, {"9.9", "2"}});
    // Each equation samples 0..9.9 starting at X = 0. Equations that leave X = 0 out begin at the
    // next sample, 9.9 / 99 = 0.1, while equation 15 stores the X it moved to.
    for (const auto &c : cases) {
        setFit(c.equationNo, 1, 1, 1);
        draw(0.0f, 9.9f);
        ASSERT_GT(curvePoints(), 90U) << c.equationNo;
        EXPECT_FLOAT_EQ(state.curveX[1], c.firstX) << c.equationNo;
    }
}

TEST_F(DrawPlot, LogSamplingStartsOneStepRightOfTheAxis)
{
    // On a log X axis the samples are spaced evenly in ln X from 1 to 100 and begin one step right
    // of the axis. curveX[1] = e^(ln 100 / 99), about 1.047, so X = 1 itself is not sampled and at
    // most 99 points remain.
    setData({{"1", "1"}, {"100", "100"}});
    setFit(33, 1, 1, 0);
    state.axisModeChoice[4] = 1;
    state.axisFlags[4] = 1;
    draw(1.0f, 100.0f);
    EXPECT_EQ(state.axisFlags[4], 1);
    EXPECT_LE(curvePoints(), 99U);
    EXPECT_GE(curvePoints(), 98U);
    EXPECT_NEAR(state.curveX[1], std::exp(std::log(100.0) / 99), 1E-5);
}

TEST_F(DrawPlot, OneObservedPointInRangeTurnsObservedYRangeOff)
{
    // Only the row at X = 1 lies inside 0..10, and one observed point is not enough for an
    // observed Y range, so drawPlot clears yAxisFromObserved. curveIntervals still shows the 299
    // used while the flag was set.
    setData({{"1", "1"}, {"50", "2"}});
    setFit(1, 1, 0, 0);
    state.yAxisFromObserved = 1;
    draw(0.0f, 10.0f);
    EXPECT_EQ(state.yAxisFromObserved, 0);
    EXPECT_EQ(state.curveIntervals, 299);
}

TEST_F(DrawPlot, CurveLeavingTheRangeResumesAtTheFirstPointBackInside)
{
    // Y = X² over -2..2 with the Y axis typed as 1..4: two arcs, and on the way back in only a
    // dot marks the first point inside.
    setData({{"-2", "4"}, {"2", "4"}});
    setFit(2, 1, 0, 0);
    state.userYRangeSet = 1;
    state.userYMin = 1.0f;
    state.userYMax = 4.0f;
    draw(-2.0f, 2.0f);
    ASSERT_EQ(state.axisYMin, 1.0f);
    ASSERT_EQ(state.axisYMax, 4.0f);
    // Y = X² drops below the typed minimum 1 around X = 0, so no curve line may cross the middle.
    // Exactly one zero-length line, the dot, marks where the curve comes back inside, and every
    // line starts within the plot's height.
    const float middle = core::plot::plotX(state, 0.0f);
    int dots = 0;
    for (const auto &line : curveLines()) {
        EXPECT_FALSE(line.x1 < middle && line.x2 > middle) << "a line across the gap";
        dots += line.x1 == line.x2 && line.y1 == line.y2 ? 1 : 0;
        EXPECT_GE(line.y1, -600.0);
        EXPECT_LE(line.y1, 0.0);
    }
    EXPECT_EQ(dots, 1);
    EXPECT_GT(curveLines().size(), 40U);
}

TEST_F(DrawPlot, ObservedPointsInsideTheXRangeCountAndInsideYAreDrawn)
{
    // The rows at X 1 and 2 lie inside 0..3 and set the observed range 1..5, while X = 9 is
    // ignored. Of those two, only Y = 1 lies in the typed range 0..3, so exactly one circle is
    // drawn.
    setData({{"1", "1"}, {"2", "5"}, {"9", "100"}});
    setFit(1, 0, 1, 0);
    state.yAxisFromObserved = 1;
    state.userYRangeSet = 1;
    state.userYMin = 0.0f;
    state.userYMax = 3.0f;
    draw(0.0f, 3.0f);
    EXPECT_EQ(state.observedYMin, 1.0f);
    EXPECT_EQ(state.observedYMax, 5.0f);
    ASSERT_EQ(surface.circles.size(), 1U);
    EXPECT_FLOAT_EQ(surface.circles[0].x, core::plot::plotX(state, 1.0f));
    EXPECT_FLOAT_EQ(surface.circles[0].y, -core::plot::plotY(state, 1.0f));
    EXPECT_EQ(surface.circles[0].radius, 10.0 / 4);  // "2" at 10 pt is 10 units wide
}

TEST_F(DrawPlot, StyleAndMissingEquationLimitWhatIsDrawn)
{
    // Three limits are checked in turn. The X-Y-Z equation gives no curve but both points.
    // plotStyle 3 draws neither points nor curve. A selected equation with no fitted slot gives no
    // curve and empty equation text, but still keeps the points.
    setData({{"1", "1"}, {"2", "4"}});
    setFit(50, 1, 1, 1);  // the X-Y-Z equation: points only
    draw(0.0f, 3.0f);
    EXPECT_EQ(curvePoints(), 0U);
    EXPECT_EQ(surface.circles.size(), 2U);

    surface.forget();
    setFit(1, 1, 0, 0);
    state.plotStyle = 3;
    draw(0.0f, 3.0f);
    EXPECT_TRUE(surface.circles.empty());
    EXPECT_TRUE(curveLines().empty());

    surface.forget();
    state.plotStyle = 0;
    state.selectedEquationNo = 7;  // no slot holds it
    draw(0.0f, 3.0f);
    EXPECT_EQ(curvePoints(), 0U);
    EXPECT_TRUE(state.plotEquationText.empty());
    EXPECT_EQ(surface.circles.size(), 2U);
}

TEST_F(DrawPlot, ExtensionsWidenTheStandardRange)
{
    // With no extensions the unit is 1. Then lowerExtension -2 and upperExtension 3 add directly
    // to the ends, widening 0..10 to -2..13.
    setData({{"0", "0"}, {"10", "10"}});
    setFit(1, 1, 0, 0);
    draw(0.0f, 10.0f);
    EXPECT_EQ(state.extensionUnit, 1.0f);
    state.lowerExtension = -2.0f;
    state.upperExtension = 3.0f;
    draw(0.0f, 10.0f);
    EXPECT_EQ(state.plotXMin, -2.0f);
    EXPECT_EQ(state.plotXMax, 13.0f);
}

TEST_F(DrawPlot, PrinterDrawingEndsThePageAndClearsTheFlag)
{
    // A printer drawing resets drawToPrinter to 0 when it is done. Curve lines take
    // printLineWidths[4], here 3, the only width that differs from 1.
    setData({{"0", "0"}, {"10", "10"}});
    setFit(1, 1, 0, 0);
    state.drawToPrinter = 1;
    state.printLineWidths = {0, 1, 1, 1, 3};
    draw(0.0f, 10.0f);
    EXPECT_EQ(state.drawToPrinter, 0);
    ASSERT_FALSE(curveLines().empty());
    EXPECT_EQ(curveLines().front().width, 3.0);
}

}  // namespace

namespace {

// Odd tables and ranges draw something sensible or nothing, and never a coordinate that is
// not a number.
TEST(DrawPlotRobustness, OddTablesAndRangesDrawOnlyFiniteGeometry)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<std::string, std::string>> rows;
        float low, high;
        bool logX, logY;
        int equationNo;
    } cases[] = {
        {"empty table", {}, 0.0f, 0.0f, false, false, 1},
        {"one row", {{"3", "4"}}, 3.0f, 3.0f, false, false, 1},
        {"log on non-positive data", {{"-1", "-2"}, {"0", "0"}, {"1", "-3"}}, -1, 1, true, true, 4},
        {"huge values", {{"1E300", "1E300"}, {"2E300", "1"}}, 1E30f, 3E38f, false, false, 3},
        {"tiny values", {{"1E-300", "1E-300"}, {"2E-300", "3E-300"}}, 0, 1E-30f, true, true, 33},
        {"zero-height Y", {{"1", "5"}, {"2", "5"}, {"3", "5"}}, 1, 3, false, false, 1},
        {"pole in range", {{"-1", "1"}, {"1", "1"}}, -1, 1, false, false, 13},
        {"overflowing curve", {{"1", "1"}, {"700", "2"}}, 1, 700, true, true, 7},
    };
    // Each case starts from a fresh state with all five coefficients set to 1. For Y only the log
    // choice is set; for X both the choice and the flag are set.
    for (const auto &c : cases) {
        core::state::AppState state;
        core::state::applyStartValues(state);
        core::plot::RecordingSurface surface;
        state.data.dataCount = static_cast<int>(c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            state.data.xText[i] = c.rows[i].first;
            state.data.yText[i] = c.rows[i].second;
        }
        state.fits.fitCount = 1;
        state.fits.fitEquationNo = {0, c.equationNo};
        state.fits.fitCoefA = {0, 1};
        state.fits.fitCoefB = {0, 1};
        state.fits.fitCoefC = {0, 1};
        state.fits.fitCoefD = {0, 1};
        state.fits.fitCoefE = {0, 1};
        state.fits.fitEquationText = {"", "Y"};
        state.selectedEquationNo = c.equationNo;
        state.axisModeChoice[3] = c.logY ? 1 : 0;
        state.axisModeChoice[4] = c.logX ? 1 : 0;
        state.axisFlags[4] = c.logX ? 1 : 0;
        state.plotXMin = c.low;
        state.plotXMax = c.high;
        core::plot::drawPlot(state, surface);
        core::plot::drawPlot(state, surface);  // again, with the state the first drawing left
        for (const auto &line : surface.lines) {
            ASSERT_TRUE(std::isfinite(line.x1) && std::isfinite(line.y1) &&
                        std::isfinite(line.x2) && std::isfinite(line.y2))
                << c.name;
        }
        for (const auto &circle : surface.circles)
            ASSERT_TRUE(std::isfinite(circle.x) && std::isfinite(circle.y)) << c.name;
        // Capping the number of lines catches sampling or tick loops that run away on degenerate
        // ranges.
        EXPECT_LT(surface.lines.size(), 20000U) << c.name;
    }
}

}  // namespace
