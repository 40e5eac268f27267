#pragma once

// The statistics window's texts and its comparison of the fitted equations by AICc, without any
// widget. A figure that does not exist reads "—", never "nan".

#include "core/engine/fit_statistics.h"

#include <QString>

#include <optional>
#include <vector>

namespace gui::results {

// Six significant digits, or "—" for a figure that does not exist.
QString figureText(std::optional<double> value);

// The scale the least squares were taken on ("Ln(Y)") and how the standard errors came about.
QString fitScaleText(core::engine::FitScale scale);
QString errorMethodText(core::engine::ErrorMethod method);

// One line of the comparison by AICc.
struct AiccRow
{
    int equationNo = 0;
    std::optional<double> aicc;
    std::optional<double> delta;  // over the best; only for the equations compared
    std::optional<double> r2;
    bool underdetermined = false;
    bool best = false;
};

// Every fitted equation: first those compared (not flagged, with an AICc) from the smallest AICc
// on, then the flagged ones and those without an AICc, in slot order. Equal AICc keep their
// slot order, so the first is the one bestByAicc names.
std::vector<AiccRow> aiccRanking(const std::vector<core::engine::FitStatistics> &statistics);

// "AICc最良：式 3（点不足の式を除く）", or that no equation can be compared.
QString bestByAiccText(std::optional<int> equationNo);

}  // namespace gui::results
