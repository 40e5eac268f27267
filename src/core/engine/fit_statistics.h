#pragma once

#include "core/data/table_values.h"
#include "core/engine/equation_model.h"
#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core::engine {

// One coefficient as reported, with its standard error and 95 % interval where they exist.
struct CoefficientStatistics
{
    std::string name;  // "a".."e"
    double value = 0.0;
    std::optional<double> standardError;  // of the reported value (delta method for a = Exp(p))
    std::optional<std::pair<double, double>> interval95;  // parameter ± t(0.975, dof)·SE,
                                                          // transformed at its ends for Exp(p)
};

// The statistics of one fitted equation, computed from its slot's coefficients and the data;
// the fit itself is not repeated. A figure that cannot exist (no degrees of freedom, a singular
// system, a perfect fit's logarithm) is empty.
struct FitStatistics
{
    int equationNo = 0;
    int rows = 0;              // n, the rows used
    int coefficientCount = 0;  // k, including a searched power or shift
    int degreesOfFreedom = 0;  // n - k
    // k >= the number of distinct X values (distinct (X, Y) pairs for X-Y-Z data): the curve can
    // pass through every point whatever the data, so its error figures say nothing.
    bool underdetermined = false;
    // On the Y scale (Z for X-Y-Z data), for every equation alike:
    std::optional<double> rssY;       // Σ(y − ŷ)²
    std::optional<double> rmseY;      // √(rss_y / dof)
    std::optional<double> r2Y;        // 1 − rss_y / Σ(y − ȳ)²
    std::optional<double> r2AdjY;     // 1 − (1 − r2_y)(n − 1) / dof
    std::optional<double> aic;        // 2k − 2 lnL, lnL = −n/2 (ln 2π + ln(rss_y / n) + 1)
    std::optional<double> aicc;       // aic + 2k(k + 1) / (n − k − 1)
    std::optional<double> bic;        // k ln n − 2 lnL
    FitScale fitScale = FitScale::Y;  // the scale of the least squares
    ErrorMethod errorMethod = ErrorMethod::None;
    std::optional<double> sigma2;  // RSS on the fitted scale / dof
    // σ²(JᵀJ)⁻¹ over the parameters on the fitted scale; empty when the errors do not exist.
    std::optional<std::vector<std::vector<double>>> covariance;
    std::vector<double> parameters;  // on the fitted scale (Ln a where a = Exp(p))
    std::vector<CoefficientStatistics> coefficients;
};

// The statistics of fit slot `slot` (1..fitCount) over the table's values.
FitStatistics fitStatistics(const state::AppState &state, const data::TableValues &values,
                            int slot);

// The statistics of every slot, in slot order.
std::vector<FitStatistics> allFitStatistics(const state::AppState &state,
                                            const data::TableValues &values);

// The equation with the smallest AICc among those not underdetermined; empty when none has one.
std::optional<int> bestByAicc(const std::vector<FitStatistics> &statistics);

}  // namespace core::engine
