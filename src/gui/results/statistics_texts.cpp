/*
 * Turns engine values into the statistics window's strings and orders the fitted equations by AICc
 * for its ranking table. Every function here works only on its arguments and keeps no state.
 */
#include "gui/results/statistics_texts.h"

#include <algorithm>
#include <cmath>

namespace gui::results {

QString figureText(std::optional<double> value)
{
    // An absent value and a NaN or infinite one both read as the dash; otherwise the 'g' format
    // with six digits turns 1234567.0 into "1.23457e+06".
    if (!value || !std::isfinite(*value))
        return QStringLiteral("—");
    return QString::number(*value, 'g', 6);
}

QString fitScaleText(core::engine::FitScale scale)
{
    switch (scale) {
    case core::engine::FitScale::Y:
        return QStringLiteral("Y");
    case core::engine::FitScale::LnY:
        return QStringLiteral("Ln(Y)");
    case core::engine::FitScale::ReciprocalY:
        return QStringLiteral("1/Y");
    case core::engine::FitScale::LnZ:
        return QStringLiteral("Ln(Z)");
    }
    // Reached only for a value outside the enumerators the switch lists.
    return QStringLiteral("—");
}

QString errorMethodText(core::engine::ErrorMethod method)
{
    switch (method) {
    case core::engine::ErrorMethod::Linear:
        return QStringLiteral("線形の最小二乗から");
    case core::engine::ErrorMethod::Jacobian:
        return QStringLiteral("最適点のヤコビ行列から");
    case core::engine::ErrorMethod::None:
        return QStringLiteral("求めない（相対誤差の探索）");
    }
    return QStringLiteral("—");
}

std::vector<AiccRow> aiccRanking(const std::vector<core::engine::FitStatistics> &statistics)
{
    const std::optional<int> best = core::engine::bestByAicc(statistics);
    std::optional<double> bestAicc;
    std::vector<AiccRow> compared;
    std::vector<AiccRow> others;
    for (const core::engine::FitStatistics &s : statistics) {
        // best is set only on the row whose equation number bestByAicc returned; delta is filled
        // after sorting.
        AiccRow row{s.equationNo,      s.aicc,
                    std::nullopt,      s.r2Y,
                    s.underdetermined, best && *best == s.equationNo};
        if (row.best)
            bestAicc = s.aicc;
        (s.underdetermined || !s.aicc ? others : compared).push_back(row);
    }
    // Every row in compared has an AICc, so dereferencing it in the comparison is sound; the
    // stable sort keeps equal AICc in slot order.
    std::stable_sort(compared.begin(), compared.end(),
                     [](const AiccRow &a, const AiccRow &b) { return *a.aicc < *b.aicc; });
    for (AiccRow &row : compared)
        row.delta = *row.aicc - bestAicc.value_or(*row.aicc);
    compared.insert(compared.end(), others.begin(), others.end());
    return compared;
}

QString bestByAiccText(std::optional<int> equationNo)
{
    if (!equationNo)
        return QStringLiteral("AICc最良：なし（比べられる式がありません）");
    return QStringLiteral("AICc最良：式 %1（点不足の式を除く）").arg(*equationNo);
}

}  // namespace gui::results
