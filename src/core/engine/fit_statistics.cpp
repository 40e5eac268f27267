/*
 * Computes fit statistics for each stored fit and picks the best by corrected AIC. fitStatistics
 * reads one slot's equation number and reported coefficients and evaluates the model at every row.
 * Y-scale residuals feed setYScaleFigures (RSS, RMSE, R², AIC, BIC, AICc). Fitted-scale residuals
 * and per-row gradients give the parameter covariance, which setCoefficients turns into standard
 * errors and 95% intervals.
 */
#include "core/engine/fit_statistics.h"

#include "core/engine/parameter_covariance.h"
#include "core/engine/student_t.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace core::engine {

namespace {

// NaN and infinities become empty, which callers treat as not available.
std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// With withY false every y counts as 0, so only distinct x values count: x = {1, 1, 2} gives 2
// whatever y is.
int distinctPoints(const data::TableValues &values, bool withY)
{
    std::set<std::pair<double, double>> points;
    for (std::size_t i = 0; i < values.x.size(); ++i)
        points.emplace(values.x[i], withY ? values.y[i] : 0.0);
    return static_cast<int>(points.size());
}

// The Y-scale figures from the residual sum of squares.
void setYScaleFigures(FitStatistics &s, double rss, double sumOfSquaresAboutMean)
{
    const double n = s.rows;
    const double k = s.coefficientCount;
    const double dof = s.degreesOfFreedom;
    s.rssY = finite(rss);
    if (!s.rssY)
        return;
    if (dof > 0)
        s.rmseY = std::sqrt(rss / dof);
    // A constant observed column has no spread about its mean, so R² stays unset rather than
    // dividing by zero.
    if (sumOfSquaresAboutMean > 0.0) {
        s.r2Y = 1.0 - rss / sumOfSquaresAboutMean;
        // For n = 10, dof = 7 and R² = 0.9, adjusted R² is 1 − 0.1·9/7 ≈ 0.871.
        if (dof > 0)
            s.r2AdjY = 1.0 - (1.0 - *s.r2Y) * (n - 1.0) / dof;
    }
    // A perfect fit has no finite likelihood: ln(0).
    if (rss > 0.0 && n > 0) {
        // Gaussian log-likelihood with the variance estimated as rss/n; k counts every coefficient
        // of the model.
        const double logLikelihood =
            -n / 2.0 * (std::log(2.0 * std::numbers::pi) + std::log(rss / n) + 1.0);
        s.aic = finite(2.0 * k - 2.0 * logLikelihood);
        s.bic = finite(k * std::log(n) - 2.0 * logLikelihood);
        // The small-sample correction needs n − k − 1 > 0; with k = 2 and n = 10 it adds 2·2·3/7 ≈
        // 1.71.
        if (s.aic && n - k - 1.0 > 0.0)
            s.aicc = *s.aic + 2.0 * k * (k + 1.0) / (n - k - 1.0);
    }
}

void setCoefficients(FitStatistics &s, const EquationModel &model,
                     const std::array<double, 5> &reported)
{
    std::optional<double> t;
    // The two-sided 95% critical value of Student's t; without a covariance no interval is formed.
    if (s.covariance && s.degreesOfFreedom > 0)
        t = studentTQuantile(0.975, s.degreesOfFreedom);
    for (std::size_t j = 0; j < model.names.size(); ++j) {
        CoefficientStatistics c;
        c.name = model.names[j];
        c.value = reported[j];
        if (s.covariance && t) {
            // The interval is built around the internal parameter p; for an exponential
            // coefficient its ends go through exp, so it need not be symmetric about the reported
            // value.
            const double se = std::sqrt((*s.covariance)[j][j]);
            const double p = s.parameters[j];
            double low = p - *t * se;
            double high = p + *t * se;
            double reportedSe = se;
            if (model.exponential[j]) {
                low = std::exp(low);
                high = std::exp(high);
                reportedSe = std::exp(p) * se;  // delta method: d Exp(p) / dp = Exp(p)
            }
            // A coefficient whose error or bounds overflow keeps its value but gets no standard
            // error or interval.
            if (std::isfinite(reportedSe) && std::isfinite(low) && std::isfinite(high)) {
                c.standardError = reportedSe;
                c.interval95 = std::make_pair(low, high);
            }
        }
        s.coefficients.push_back(c);
    }
}

}  // namespace

FitStatistics fitStatistics(const state::AppState &state, const data::TableValues &values, int slot)
{
    FitStatistics s;
    const state::FitResult &fits = state.fits;
    const auto k = static_cast<std::size_t>(slot);
    s.equationNo = fits.fitEquationNo[k];
    const std::optional<EquationModel> model = equationModel(s.equationNo);
    if (!model)
        return s;
    const std::array<double, 5> reported{fits.fitCoefA[k], fits.fitCoefB[k], fits.fitCoefC[k],
                                         fits.fitCoefD[k], fits.fitCoefE[k]};
    // On the LnZ scale z is observed and x, y are both inputs; otherwise y is observed.
    const bool xyz = model->scale == FitScale::LnZ;
    const std::vector<double> &observed = xyz ? values.z : values.y;
    const std::size_t n = std::min(values.x.size(), observed.size());
    s.rows = static_cast<int>(n);
    s.coefficientCount = static_cast<int>(model->names.size());
    s.degreesOfFreedom = s.rows - s.coefficientCount;
    // Underdetermined when there are no more distinct points than coefficients.
    s.underdetermined = s.coefficientCount >= distinctPoints(values, xyz);
    s.fitScale = model->scale;
    s.errorMethod = model->method;
    s.parameters = fittedParameters(*model, reported);

    double mean = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        mean += observed[i];
    mean /= static_cast<double>(n > 0 ? n : 1);
    double rssY = 0.0;
    double aboutMean = 0.0;
    double rssFitted = 0.0;
    std::vector<std::vector<double>> jacobian;
    jacobian.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double y = xyz ? values.y[i] : 0.0;
        std::vector<double> gradient;
        const double fitted = modelValue(*model, s.parameters, values.x[i], y, &gradient);
        // residualY is on the Y scale after mapping the fitted value back, while residual below is
        // on the fitted scale, which the covariance uses.
        const double residualY = observed[i] - fromFittedScale(model->scale, fitted);
        rssY += residualY * residualY;
        aboutMean += (observed[i] - mean) * (observed[i] - mean);
        const double residual = toFittedScale(model->scale, observed[i]) - fitted;
        rssFitted += residual * residual;
        jacobian.push_back(std::move(gradient));
    }
    setYScaleFigures(s, rssY, aboutMean);

    // The covariance is σ² times the inverse normal matrix from the gradients, with σ² the
    // fitted-scale RSS over the degrees of freedom. It is skipped when there is no error method,
    // no spare degrees of freedom, or no inverse.
    if (model->method != ErrorMethod::None && s.degreesOfFreedom > 0 && std::isfinite(rssFitted)) {
        s.sigma2 = rssFitted / s.degreesOfFreedom;
        if (auto inverse = inverseNormalMatrix(jacobian, model->names.size())) {
            for (auto &row : *inverse) {
                for (double &element : row)
                    element *= *s.sigma2;
            }
            s.covariance = std::move(inverse);
        }
    }
    setCoefficients(s, *model, reported);
    return s;
}

std::vector<FitStatistics> allFitStatistics(const state::AppState &state,
                                            const data::TableValues &values)
{
    std::vector<FitStatistics> all;
    for (int slot = 1; slot <= state.fits.fitCount; ++slot)
        all.push_back(fitStatistics(state, values, slot));
    return all;
}

std::optional<int> bestByAicc(const std::vector<FitStatistics> &statistics)
{
    std::optional<int> best;
    double bestAicc = 0.0;
    for (const FitStatistics &s : statistics) {
        // Underdetermined fits and those without AICc are never candidates; the result is an
        // equation number, empty when none qualifies.
        if (s.underdetermined || !s.aicc)
            continue;
        // The first of equal values wins, as the ☆ does among equal Dev2.
        if (!best || *s.aicc < bestAicc) {
            best = s.equationNo;
            bestAicc = *s.aicc;
        }
    }
    return best;
}

}  // namespace core::engine
