/*
 * Evaluates a fitted X-Y equation at one X and, when the statistics carry a covariance, σ² and
 * positive degrees of freedom, widens that fitted-scale value by the t quantile times the standard
 * error of the mean or of a new observation. backOnY then carries each interval back to Y, leaving
 * it empty wherever an end is not finite.
 */
#include "core/engine/prediction.h"

#include "core/engine/student_t.h"

#include <cmath>
#include <limits>

namespace core::engine {

namespace {

// The interval w ± half on the fitted scale, carried back to Y: increasing transforms keep the
// order of the ends, 1/w turns it round and has no bound when the interval holds w = 0.
std::optional<std::pair<double, double>> backOnY(FitScale scale, double w, double half)
{
    if (!std::isfinite(half))
        return std::nullopt;
    const double low = w - half;
    const double high = w + half;
    // For 1/Y fits an interval that straddles zero, e.g. w = 0.5 with half = 1 giving -0.5..1.5,
    // has no bounded Y, so it is left empty.
    if (scale == FitScale::ReciprocalY && low <= 0.0 && high >= 0.0)
        return std::nullopt;
    double first = fromFittedScale(scale, low);
    double second = fromFittedScale(scale, high);
    // A decreasing transform reverses the ends, and the pair is kept as low, high.
    if (first > second)
        std::swap(first, second);
    if (!std::isfinite(first) || !std::isfinite(second))
        return std::nullopt;
    return std::make_pair(first, second);
}

}  // namespace

Prediction predictAt(const FitStatistics &statistics, double x)
{
    // With no degrees of freedom the NaN quantile is never used, because the other overload
    // returns before forming any interval.
    const double t = statistics.degreesOfFreedom > 0
                         ? studentTQuantile(0.975, statistics.degreesOfFreedom)
                         : std::numeric_limits<double>::quiet_NaN();
    return predictAt(statistics, x, t);
}

Prediction predictAt(const FitStatistics &statistics, double x, double t975)
{
    Prediction prediction;
    prediction.x = x;
    const std::optional<EquationModel> model = equationModel(statistics.equationNo);
    // LnZ equations are not X-Y, so only x is set.
    if (!model || model->scale == FitScale::LnZ)
        return prediction;
    std::vector<double> gradient;
    const double w = modelValue(*model, statistics.parameters, x, 0.0, &gradient);
    const double y = fromFittedScale(model->scale, w);
    if (!std::isfinite(w) || !std::isfinite(y))
        return prediction;
    prediction.y = y;
    if (!statistics.covariance || !statistics.sigma2 || statistics.degreesOfFreedom <= 0)
        return prediction;

    const auto &covariance = *statistics.covariance;
    double meanVariance = 0.0;
    for (std::size_t r = 0; r < gradient.size(); ++r) {
        for (std::size_t c = 0; c < gradient.size(); ++c)
            meanVariance += gradient[r] * covariance[r][c] * gradient[c];
    }
    prediction.meanInterval95 = backOnY(model->scale, w, t975 * std::sqrt(meanVariance));
    prediction.predictionInterval95 =
        backOnY(model->scale, w, t975 * std::sqrt(meanVariance + *statistics.sigma2));
    return prediction;
}

}  // namespace core::engine
