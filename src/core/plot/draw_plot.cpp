/*
 * Redraws a whole graph from the application state. drawPlot settles the X range from its base
 * ends and extension steps, reads the data table into numbers, and samples the selected equation
 * into curveX and curveY while folding each Y into the calculated range. It then picks the plot's
 * Y range and calls drawAxes, which publishes the axis ends and scales that plotX and plotY read.
 * After that it draws the curve, the optional confidence band and the observed points, and closes
 * a printer document. plotX and plotY give useful positions only after drawAxes has run for the
 * current ranges.
 */
#include "core/plot/draw_plot.h"

#include "core/data/number_text.h"
#include "core/engine/summary.h"
#include "core/plot/confidence_band.h"
#include "core/plot/curve.h"
#include "core/plot/draw_axes.h"
#include "core/plot/single_precision.h"
#include "core/plot/surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace core::plot {

namespace {

// A step of the extension on a log axis: e^0.11513 is about 1.122, a twentieth of a decade.
inline constexpr float kLogExtensionStep = 0.11513f;

void refreshValues(state::AppState &state)
{
    auto &table = state.data;
    // Index 0 is left unused; rows run from 1. A negative count gives no rows, and rows beyond
    // either text list stay 0.
    const auto rows = static_cast<std::size_t>(std::max(table.dataCount, 0));
    table.xValue.assign(rows + 1, 0.0);
    table.yValue.assign(rows + 1, 0.0);
    for (std::size_t i = 1; i <= rows && i <= table.xText.size() && i <= table.yText.size(); ++i) {
        table.xValue[i] = data::textValue(table.xText[i - 1]);
        table.yValue[i] = data::textValue(table.yText[i - 1]);
    }
}

void settleXRange(state::AppState &s)
{
    // The base range is taken once, when both ends are still zero. Later extensions count from it.
    if (s.baseXMin == 0.0f && s.baseXMax == 0.0f) {
        s.baseXMin = s.plotXMin;
        s.baseXMax = s.plotXMax;
    }
    if (s.extensionUnit == 0.0f)
        s.extensionUnit = std::fabs(s.plotXMax - s.plotXMin) / 10.0f;
    if (s.axisFlags[state::kAxisLogX] != 0) {
        s.plotXMin = s.baseXMin * std::exp(kLogExtensionStep * s.lowerExtension);
        s.plotXMax = s.baseXMax * std::exp(kLogExtensionStep * s.upperExtension);
    } else {
        // For example, base 0 to 10 with unit 1, lower extension -2 and upper extension 3 gives -2
        // to 13. On a log axis, base 1 to 100 with 20 upper steps gives about 1 to 1000, one
        // decade further.
        s.plotXMin = s.baseXMin + s.lowerExtension * s.extensionUnit;
        s.plotXMax = s.baseXMax + s.upperExtension * s.extensionUnit;
    }
    if (s.plotXMin <= 0.0f)
        s.axisFlags[state::kAxisLogX] = 0;
}

// Observed Y range inside the X range; clears yAxisFromObserved when at most one row is in it.
void collectObserved(state::AppState &s)
{
    refreshValues(s);
    int inside = 0;
    for (int i = 1; i <= s.data.dataCount; ++i) {
        const auto x = toSingle(s.data.xValue[static_cast<std::size_t>(i)]);
        const auto y = toSingle(s.data.yValue[static_cast<std::size_t>(i)]);
        // Rows are compared in single precision, the same as the axes.
        if (x >= s.plotXMin && x <= s.plotXMax) {
            ++inside;
            s.calcYMin = std::min(s.calcYMin, y);
            s.calcYMax = std::max(s.calcYMax, y);
        }
    }
    if (inside <= 1)
        s.yAxisFromObserved = 0;
    // drawPlot resets calcYMin and calcYMax just before this, so the observed range covers data
    // rows only. With no row inside it stays at the 1E20 sentinels.
    s.observedYMin = s.calcYMin;
    s.observedYMax = s.calcYMax;
}

double coefficient(const std::vector<double> &values, int slot)
{
    const auto index = static_cast<std::size_t>(slot);
    // A slot beyond the fitted lists gives a coefficient of 0.
    return index < values.size() ? values[index] : 0.0;
}

void appendPoint(state::AppState &s, int equationNo, const Coefficients &k, float x, XAxis axis)
{
    const std::optional<CurvePoint> point = evaluateCurve(equationNo, k, x, axis);
    // A dropped sample leaves no entry, so the curve's entries need not be evenly spaced.
    if (!point)
        return;
    const float y = toSingle(point->y);
    s.curveX.push_back(toSingle(point->x));
    s.curveY.push_back(y);
    s.calcYMin = std::min(s.calcYMin, y);
    s.calcYMax = std::max(s.calcYMax, y);
}

// Samples the curve over the X range: on a linear axis by a single-precision step from the low
// end (the end itself when the sum lands on it), on a log axis at equal ratios from one step
// right of the low end.
void sampleCurve(state::AppState &s, int slot)
{
    const int equationNo = s.selectedEquationNo;
    const Coefficients k{coefficient(s.fits.fitCoefA, slot), coefficient(s.fits.fitCoefB, slot),
                         coefficient(s.fits.fitCoefC, slot), coefficient(s.fits.fitCoefD, slot),
                         coefficient(s.fits.fitCoefE, slot)};
    const int n = s.curveIntervals;
    if (s.axisFlags[state::kAxisLogX] != 0) {
        const float decades = std::log(s.plotXMax / s.plotXMin);
        // Samples min·e^(i·L/n) for i = 1 to n + 1. i = n reaches the high end in exact
        // arithmetic, and the break drops anything beyond it.
        for (int i = 1; i <= n + 1; ++i) {
            const float x =
                s.plotXMin * std::exp(static_cast<float>(i) * decades / static_cast<float>(n));
            if (!(x <= s.plotXMax))
                break;
            appendPoint(s, equationNo, k, x, XAxis::Logarithmic);
        }
        return;
    }
    // For example, 0 to 10 with n = 99 gives a step of about 0.10101.
    const float step = (s.plotXMax - s.plotXMin) / static_cast<float>(n);
    float x = s.plotXMin;
    // n + 1 samples at most: an empty range has a zero step.
    for (int i = 0; i <= n && x <= s.plotXMax; ++i) {
        appendPoint(s, equationNo, k, x, XAxis::Linear);
        x += step;
    }
}

struct PlotPoint
{
    float p;
    float q;
};

std::optional<PlotPoint> mapped(const state::AppState &s, float x, float y)
{
    const PlotPoint point{plotX(s, x), plotY(s, y)};
    if (!std::isfinite(point.p) || !std::isfinite(point.q))
        return std::nullopt;
    return point;
}

// The curve only where consecutive points lie inside the Y axis range; where it comes back
// after leaving, the segment back in is left out and the line resumes at the first point
// inside.
void drawCurve(const state::AppState &s, Surface &surface)
{
    // Entry 0 is a placeholder, so samples run from 1 to count. The caller ensures that at least
    // two exist.
    const auto count = s.curveX.size() - 1;
    surface.setLineWidth(s.drawToPrinter == 1 ? s.printLineWidths[4] : 1);
    const auto inside = [&](std::size_t i) {
        return s.curveY[i] > s.axisYMin && s.curveY[i] < s.axisYMax;
    };
    const auto at = [&](std::size_t i) { return mapped(s, s.curveX[i], s.curveY[i]); };
    const auto segment = [&](std::optional<PlotPoint> from, std::optional<PlotPoint> to) {
        if (from && to)
            surface.line(from->p, -from->q, to->p, -to->q, kBlue);
    };
    bool broken = true;
    // The first segment is checked only at sample 1, and inclusively at both ends of the range.
    if (s.curveY[1] >= s.axisYMin && s.curveY[1] <= s.axisYMax) {
        segment(at(1), at(2));
        broken = false;
    }
    bool drewInLoop = false;
    std::optional<PlotPoint> lastEnd;
    for (std::size_t k = 3; k <= count; ++k) {
        if (!(inside(k - 1) && inside(k))) {
            broken = true;
            continue;
        }
        const std::optional<PlotPoint> point = at(k);
        // The first in-range pair draws from k - 1. After a break a zero-length segment stands in
        // for the way back in; otherwise the line continues from the last end.
        if (!drewInLoop)
            segment(at(k - 1), point);
        else if (broken)
            segment(point, point);
        else
            segment(lastEnd, point);
        drewInLoop = true;
        lastEnd = point;
        broken = false;
    }
}

void drawObservedPoints(state::AppState &s, Surface &surface)
{
    // A quarter of the width of "2", half as large again on the printer.
    const double radius = surface.textWidth("2") / 4.0 * (s.drawToPrinter == 1 ? 1.5 : 1.0);
    for (int i = 1; i <= s.data.dataCount; ++i) {
        const auto x = toSingle(s.data.xValue[static_cast<std::size_t>(i)]);
        const auto y = toSingle(s.data.yValue[static_cast<std::size_t>(i)]);
        // Points are kept to the plot's ranges, not the rounded axis ends.
        if (x < s.plotXMin || x > s.plotXMax || y < s.plotYMin || y > s.plotYMax)
            continue;
        if (const auto point = mapped(s, x, y))
            surface.circle(point->p, -point->q, radius, kBlack);
    }
}

}  // namespace

float plotX(const state::AppState &s, float x)
{
    if (s.axisFlags[state::kAxisLogX] == 1)
        return s.axisXLogScale * std::log(x / s.axisXMin);
    // For example, axisXMin 0 with scale 300 puts x = 1.5 at 450.
    return (x - s.axisXMin) * s.axisXScale;
}

float plotY(const state::AppState &s, float y)
{
    if (s.axisFlags[state::kAxisLogY] == 1)
        return s.axisYLogScale * std::log(y / s.axisYMin);
    return (y - s.axisYMin) * s.axisYScale;
}

void drawPlot(state::AppState &s, Surface &surface)
{
    // 299 intervals when Y follows the observed data, and 99 otherwise.
    s.curveIntervals = s.yAxisFromObserved == 1 ? 299 : 99;
    // Entry 0 is the placeholder that drawCurve skips.
    s.curveX.assign(1, 0.0f);
    s.curveY.assign(1, 0.0f);
    // Sentinels, so the first row or sample sets each end.
    s.calcYMin = 1E20f;
    s.calcYMax = -1E20f;
    settleXRange(s);
    collectObserved(s);

    // An equation number that no slot holds (the equation box takes any number up to the slot
    // count) draws no curve rather than one of an unfilled slot.
    const int slot = engine::slotOfEquation(s, s.selectedEquationNo);
    // Equation 0 leaves the earlier equation text in place.
    if (s.selectedEquationNo != 0 && slot != 0) {
        s.plotEquationText = s.fits.fitEquationText[static_cast<std::size_t>(slot)];
        if (hasCurve(s.selectedEquationNo))
            sampleCurve(s, slot);
    } else if (s.selectedEquationNo != 0) {
        s.plotEquationText.clear();
    }
    if (s.yAxisFromObserved == 1) {
        s.plotYMin = s.observedYMin;
        s.plotYMax = s.observedYMax;
    } else {
        s.plotYMin = s.calcYMin;
        s.plotYMax = s.calcYMax;
    }

    // Must come before any drawing that uses positions, since it sets the axis ends and scales.
    drawAxes(s, surface);
    surface.processEvents();
    const bool drawsCurve =
        s.plotStyle == state::kPlotPointsAndCurve || s.plotStyle == state::kPlotCurve;
    // A curve needs two samples besides the placeholder.
    if (drawsCurve && s.curveX.size() >= 3) {
        drawCurve(s, surface);
        if (s.showConfidenceBand == 1) {
            if (const BandSource band = confidenceBandSource(s); band.statistics)
                drawConfidenceBand(s, surface, *band.statistics);
        }
    }
    // The values are read again from the text before the points are drawn.
    refreshValues(s);
    if (s.plotStyle == state::kPlotPointsAndCurve || s.plotStyle == state::kPlotPoints)
        drawObservedPoints(s, surface);
    // A printed graph ends its document and returns drawToPrinter to the screen.
    if (s.drawToPrinter == 1) {
        surface.endDocument();
        s.drawToPrinter = 0;
    }
}

}  // namespace core::plot
