#pragma once

#include "core/engine/fit_statistics.h"
#include "core/state/app_state.h"

#include <optional>

namespace core::plot {

class Surface;

// Why the chosen equation has no confidence band, or that it has one.
enum class BandAvailability
{
    Available,
    NoEquation,        // no equation chosen, or none of the slots holds it
    XyzEquation,       // the X-Y-Z equation: the graph shows no curve of it
    NoLeastSquares,    // the rational power fit: found by a grid search, not by least squares
    TooFewRows,        // no degrees of freedom left for the errors
    NoStandardErrors,  // the errors cannot be computed (a singular system, a non-finite sum)
};

// The band of the chosen equation: whether it exists and, when it does, the statistics of the
// equation's slot over the data table as it stands.
struct BandSource
{
    BandAvailability availability = BandAvailability::NoEquation;
    std::optional<engine::FitStatistics> statistics;
};

BandSource confidenceBandSource(const state::AppState &state);

// The 95 % interval of the mean around the curve last sampled, as two dashed lines in the curve's
// colour and width. Each line is taken at the curve's own samples and drawn only between two
// samples whose ends both exist and lie inside the Y axis range, as the curve is clipped; on a
// log Y axis an end at or below zero is left out.
void drawConfidenceBand(const state::AppState &state, Surface &surface,
                        const engine::FitStatistics &statistics);

// The band's dash pattern along a line, in plot units (the plot area is 600 units across).
inline constexpr double kBandDashLength = 8.0;
inline constexpr double kBandGapLength = 5.0;

}  // namespace core::plot
