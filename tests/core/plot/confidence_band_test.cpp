#include "core/engine/prediction.h"
#include "core/plot/confidence_band.h"
#include "core/plot/draw_plot.h"
#include "core/plot/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::plot::BandAvailability;
using core::plot::RecordingSurface;
using Line = RecordingSurface::Line;

class ConfidenceBand : public ::testing::Test
{
protected:
    ConfidenceBand()
    {
        core::state::applyStartValues(state);
        state.showFormula = 0;
    }

    void setData(const std::vector<std::pair<double, double>> &rows)
    {
        state.data.dataCount = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            state.data.xText[i] = std::to_string(rows[i].first);
            state.data.yText[i] = std::to_string(rows[i].second);
        }
        state.plotXMin = static_cast<float>(rows.front().first);
        state.plotXMax = static_cast<float>(rows.back().first);
    }

    void setFit(int equationNo, std::vector<double> k)
    {
        k.resize(5, 0.0);
        auto &fits = state.fits;
        fits.fitCount = 1;
        fits.fitEquationNo = {0, equationNo};
        fits.fitCoefA = {0, k[0]};
        fits.fitCoefB = {0, k[1]};
        fits.fitCoefC = {0, k[2]};
        fits.fitCoefD = {0, k[3]};
        fits.fitCoefE = {0, k[4]};
        fits.fitEquationText = {"", "Y = curve"};
        state.selectedEquationNo = equationNo;
    }

    // The lines drawn with the band on beyond those of the same graph without it.
    std::vector<Line> bandLines()
    {
        const core::state::AppState before = state;
        surface.forget();
        core::plot::drawPlot(state, surface);
        const std::size_t withoutBand = surface.lines.size();
        state = before;
        state.showConfidenceBand = 1;
        surface.forget();
        core::plot::drawPlot(state, surface);
        if (surface.lines.size() < withoutBand) {
            ADD_FAILURE() << "fewer lines with the band than without";
            return {};
        }
        return {surface.lines.begin() + static_cast<std::ptrdiff_t>(withoutBand),
                surface.lines.end()};
    }

    // The curve's height (plot units, surface y) at a surface x, between its samples.
    double curveAt(double p) const
    {
        for (std::size_t i = 2; i < state.curveX.size(); ++i) {
            const double p0 = core::plot::plotX(state, state.curveX[i - 1]);
            const double p1 = core::plot::plotX(state, state.curveX[i]);
            if (p >= p0 && p <= p1) {
                const double q0 = core::plot::plotY(state, state.curveY[i - 1]);
                const double q1 = core::plot::plotY(state, state.curveY[i]);
                return -(q0 + (q1 - q0) * (p1 > p0 ? (p - p0) / (p1 - p0) : 0.0));
            }
        }
        return NAN;
    }

    core::state::AppState state;
    RecordingSurface surface;
};

double length(const Line &line)
{
    return std::hypot(line.x2 - line.x1, line.y2 - line.y1);
}

// The share of the curve's width that lines on one side of it cover.
double coveredShare(const std::vector<Line> &lines, double from, double to)
{
    double covered = 0.0;
    for (const Line &line : lines)
        covered += std::fabs(line.x2 - line.x1);
    return covered / (to - from);
}

// Near Y = 2X + 3, with noise.
const std::vector<std::pair<double, double>> kStraight = {
    {1, 5.3}, {2, 6.6}, {3, 9.4}, {4, 10.7}, {5, 13.5}, {6, 14.6}, {7, 17.2}, {8, 18.9}};

TEST_F(ConfidenceBand, TwoDashedLinesInTheCurveColourOnEitherSideOfTheCurve)
{
    setData(kStraight);
    setFit(1, {2.0, 3.0});
    const std::vector<Line> band = bandLines();
    ASSERT_GT(band.size(), 20U);

    std::vector<Line> below;
    std::vector<Line> above;
    for (const Line &line : band) {
        EXPECT_EQ(line.colour, core::plot::kBlue);
        EXPECT_EQ(line.width, 1.0);
        // Dashes, never longer than one dash.
        EXPECT_LE(length(line), core::plot::kBandDashLength + 1e-6);
        const double middle = (line.x1 + line.x2) / 2.0;
        const double curve = curveAt(middle);
        ASSERT_FALSE(std::isnan(curve));
        const double offset = (line.y1 + line.y2) / 2.0 - curve;
        // Surface y grows downward: below the curve is a larger y.
        (offset > 0.0 ? below : above).push_back(line);
        EXPECT_GT(std::fabs(offset), 0.1);
        // Inside the plot area: the Y axis range is 0 .. -q(axisYMax).
        for (const double y : {line.y1, line.y2}) {
            EXPECT_LE(y, 0.0);
            EXPECT_GE(y, -core::plot::plotY(state, state.axisYMax) - 1e-3);
        }
    }
    // About half the dashes on each side; together they cover a dash's share of the curve's
    // width on each side, the rest is gaps.
    EXPECT_NEAR(static_cast<double>(below.size()), static_cast<double>(above.size()), 2.0);
    const double from = core::plot::plotX(state, state.curveX[1]);
    const double to = core::plot::plotX(state, state.curveX.back());
    const double dashShare =
        core::plot::kBandDashLength / (core::plot::kBandDashLength + core::plot::kBandGapLength);
    for (const auto *side : {&below, &above}) {
        EXPECT_GT(coveredShare(*side, from, to), 0.5 * dashShare);
        EXPECT_LT(coveredShare(*side, from, to), 1.02 * dashShare);
    }
}

// An exponential fitted on Ln Y whose Y-scale interval would reach below zero: the band stays
// above it and is drawn over the whole curve on a log Y axis.
TEST_F(ConfidenceBand, LogFittedBandStaysAboveZeroOnALogAxis)
{
    setData({{0, 9.0}, {1, 2.0}, {2, 2.5}, {3, 0.3}, {4, 0.4}, {5, 0.05}, {6, 0.06}});
    setFit(7, {-0.9, 2.1});  // Ln(Y) = aX + b
    state.axisModeChoice[core::state::kAxisLogY] = 1;
    state.axisFlags[core::state::kAxisLogY] = 1;
    const std::vector<Line> band = bandLines();
    ASSERT_EQ(state.axisFlags[core::state::kAxisLogY], 1);
    ASSERT_GT(state.axisYMin, 0.0f);

    std::vector<Line> below;
    for (const Line &line : band) {
        for (const double y : {line.y1, line.y2}) {
            ASSERT_TRUE(std::isfinite(y));
            const double value = state.axisYMin * std::exp(-y / state.axisYLogScale);
            EXPECT_GT(value, 0.0);
        }
        if ((line.y1 + line.y2) / 2.0 > curveAt((line.x1 + line.x2) / 2.0))
            below.push_back(line);
    }
    const double from = core::plot::plotX(state, state.curveX[1]);
    const double to = core::plot::plotX(state, state.curveX.back());
    // The lower line follows the curve along most of it: its ends exist and are positive.
    EXPECT_GT(coveredShare(below, from, to), 0.45);

    const core::plot::BandSource source = core::plot::confidenceBandSource(state);
    ASSERT_TRUE(source.statistics);
    for (std::size_t i = 1; i < state.curveX.size(); ++i) {
        const auto interval =
            core::engine::predictAt(*source.statistics, state.curveX[i]).meanInterval95;
        ASSERT_TRUE(interval);
        EXPECT_GT(interval->first, 0.0);
    }
}

TEST_F(ConfidenceBand, EquationsWithoutStandardErrorsHaveNoBandAndDrawAsWithout)
{
    struct Case
    {
        const char *name;
        int equationNo;
        std::vector<std::pair<double, double>> rows;
        BandAvailability expected;
    };
    const std::vector<Case> cases = {
        {"straight line", 1, kStraight, BandAvailability::Available},
        {"rational power: a grid search", 40, kStraight, BandAvailability::NoLeastSquares},
        {"quadratic through three rows", 2, {{1, 1}, {2, 5}, {3, 4}}, BandAvailability::TooFewRows},
        {"all X alike", 1, {{2, 1}, {2, 3}, {2, 5}}, BandAvailability::NoStandardErrors},
        {"X-Y-Z equation", 50, kStraight, BandAvailability::XyzEquation},
        {"no slot for the number", 0, kStraight, BandAvailability::NoEquation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        core::state::applyStartValues(state);
        state.showFormula = 0;
        setData(c.rows);
        setFit(c.equationNo == 0 ? 3 : c.equationNo, {2.0, 3.0, 0.5, 0.1});
        if (c.equationNo == 0)
            state.selectedEquationNo = 5;
        EXPECT_EQ(core::plot::confidenceBandSource(state).availability, c.expected);
        if (c.expected != BandAvailability::Available && c.equationNo != 50) {
            EXPECT_TRUE(bandLines().empty());
        }
    }
}

}  // namespace
