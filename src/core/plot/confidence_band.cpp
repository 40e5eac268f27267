/*
 * Draws the 95 % confidence band of the mean around the selected fitted curve.
 * confidenceBandSource decides whether a band can be drawn and fetches the fit statistics,
 * reporting the reason in BandAvailability when it cannot. drawConfidenceBand predicts the mean
 * interval at each curve sample and turns both ends into plot points. Each end is drawn as dashed
 * runs, broken wherever a point is missing.
 */
#include "core/plot/confidence_band.h"

#include "core/data/table_values.h"
#include "core/engine/prediction.h"
#include "core/engine/student_t.h"
#include "core/engine/summary.h"
#include "core/plot/draw_plot.h"
#include "core/plot/single_precision.h"
#include "core/plot/surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace core::plot {

namespace {

// A point in plot units, as plotX and plotY return them.
struct BandPoint
{
    double p;
    double q;
};

// One end of the band at a sample, in plot units; empty where it is not drawn.
std::optional<BandPoint> bandEnd(const state::AppState &s, float x, std::optional<double> y)
{
    if (!y || !std::isfinite(*y))
        return std::nullopt;
    const float end = toSingle(*y);
    // On a log Y axis an end at or below zero is dropped. The range test is strict, so an end
    // lying exactly on an axis limit is dropped as well.
    if (s.axisFlags[state::kAxisLogY] == 1 && !(end > 0.0f))
        return std::nullopt;
    if (!(end > s.axisYMin && end < s.axisYMax))
        return std::nullopt;
    const BandPoint point{plotX(s, x), plotY(s, end)};
    if (!std::isfinite(point.p) || !std::isfinite(point.q))
        return std::nullopt;
    return point;
}

// Draws a run of joined points dashed; the pattern runs on from one segment to the next, so the
// dashes keep their length however finely the curve is sampled.
void drawDashed(Surface &surface, const std::vector<BandPoint> &run)
{
    // phase carries over between segments: a segment that ends partway into a dash starts the next
    // segment with the rest of that dash.
    constexpr double period = kBandDashLength + kBandGapLength;
    double phase = 0.0;  // how far into the pattern the run has come
    for (std::size_t i = 1; i < run.size(); ++i) {
        const BandPoint from = run[i - 1];
        const double dp = run[i].p - from.p;
        const double dq = run[i].q - from.q;
        const double length = std::hypot(dp, dq);
        double along = 0.0;
        while (along < length) {
            const bool inDash = phase < kBandDashLength;
            // left is what remains of the current dash, or of the gap up to the end of the period.
            const double left = inDash ? kBandDashLength - phase : period - phase;
            const double step = std::min(left, length - along);
            if (inDash) {
                // a and b are the fractions of the segment where this dash piece starts and ends.
                const double a = along / length;
                const double b = (along + step) / length;
                // A point (p, q) lies at (p, -q) on the surface, as the curve's do.
                surface.line(from.p + a * dp, -(from.q + a * dq), from.p + b * dp,
                             -(from.q + b * dq), kBlue);
            }
            along += step;
            // fmod wraps phase at the period, so the pattern returns to the start of a dash.
            phase = std::fmod(phase + step, period);
        }
    }
}

// One line of the band: the runs of consecutive samples whose ends are drawn.
void drawBandLine(Surface &surface, const std::vector<std::optional<BandPoint>> &ends)
{
    std::vector<BandPoint> run;
    for (const std::optional<BandPoint> &end : ends) {
        if (end) {
            run.push_back(*end);
            continue;
        }
        // A missing end closes the run. drawDashed draws nothing for fewer than two points, so
        // isolated points and empty runs leave no mark.
        drawDashed(surface, run);
        run.clear();
    }
    // The last run has no missing end after it and is drawn here.
    drawDashed(surface, run);
}

}  // namespace

BandSource confidenceBandSource(const state::AppState &s)
{
    BandSource source;
    // Equation number 0 means none is selected. Both that and an equation with no slot return the
    // source as default-constructed.
    const int slot =
        s.selectedEquationNo == 0 ? 0 : engine::slotOfEquation(s, s.selectedEquationNo);
    if (slot == 0)
        return source;
    const std::optional<engine::EquationModel> model = engine::equationModel(s.selectedEquationNo);
    // An unknown model, or one fitted on Ln Z, is reported as an xyz equation.
    if (!model || model->scale == engine::FitScale::LnZ) {
        source.availability = BandAvailability::XyzEquation;
        return source;
    }
    if (model->method == engine::ErrorMethod::None) {
        source.availability = BandAvailability::NoLeastSquares;
        return source;
    }
    engine::FitStatistics statistics =
        engine::fitStatistics(s, data::tableValues(s.data, false), slot);
    // Degrees of freedom are checked before the covariance, so too few rows is reported even where
    // standard errors are also missing.
    if (statistics.degreesOfFreedom <= 0) {
        source.availability = BandAvailability::TooFewRows;
        return source;
    }
    if (!statistics.covariance || !statistics.sigma2) {
        source.availability = BandAvailability::NoStandardErrors;
        return source;
    }
    source.availability = BandAvailability::Available;
    source.statistics = std::move(statistics);
    return source;
}

void drawConfidenceBand(const state::AppState &s, Surface &surface,
                        const engine::FitStatistics &statistics)
{
    std::vector<std::optional<BandPoint>> lower;
    std::vector<std::optional<BandPoint>> upper;
    // One quantile serves every sample, since the degrees of freedom do not change along the
    // curve.
    const double t = engine::studentTQuantile(0.975, statistics.degreesOfFreedom);
    // Samples start at index 1; element 0 of curveX is not drawn.
    for (std::size_t i = 1; i < s.curveX.size(); ++i) {
        const float x = s.curveX[i];
        const engine::Prediction prediction = engine::predictAt(statistics, x, t);
        const auto &interval = prediction.meanInterval95;
        // A sample without an interval still pushes an empty end, so the gap breaks both runs at
        // that sample.
        lower.push_back(bandEnd(s, x, interval ? std::optional(interval->first) : std::nullopt));
        upper.push_back(bandEnd(s, x, interval ? std::optional(interval->second) : std::nullopt));
    }
    // When printing, the band takes the width in slot 4 of printLineWidths; on screen it is 1.
    surface.setLineWidth(s.drawToPrinter == 1 ? s.printLineWidths[4] : 1);
    // The lower and upper ends are drawn as separate lines, so a gap in one does not break the
    // other.
    drawBandLine(surface, lower);
    drawBandLine(surface, upper);
}

}  // namespace core::plot
