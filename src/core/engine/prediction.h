#pragma once

#include "core/engine/fit_statistics.h"

#include <optional>
#include <utility>

namespace core::engine {

// A fitted equation's value at one X, with the 95 % interval of the mean (where the curve lies)
// and the 95 % prediction interval of a new observation there. Both are taken on the scale the
// equation is fitted on, w ± t(0.975, dof)·√(gᵀCg) and w ± t·√(gᵀCg + σ²) with g the model's
// gradient by its parameters and C their covariance, and then transformed back to Y, so that an
// interval never leaves the transform's domain (Exp keeps it above zero). An end that does not
// exist is empty: no errors for the equation, or a 1/Y interval that reaches w = 0, where Y has
// no bound.
struct Prediction
{
    double x = 0.0;
    std::optional<double> y;  // Ŷ; empty where the equation has no finite value at x
    std::optional<std::pair<double, double>> meanInterval95;
    std::optional<std::pair<double, double>> predictionInterval95;
};

// The prediction at x from the statistics of the equation's slot. X-Y equations only.
Prediction predictAt(const FitStatistics &statistics, double x);

// The same with t(0.975, dof) given: for many X of one equation (a band drawn at every sample of
// a curve) the quantile, the costly part, is found once.
Prediction predictAt(const FitStatistics &statistics, double x, double t975);

}  // namespace core::engine
