#include "core/engine/fit_statistics.h"

#include "core/engine/calculation.h"
#include "core/engine/student_t.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using core::engine::FitStatistics;

// The whole calculation with the given groups on.
core::state::AppState calculated(core::state::AppState state, std::array<short, 6> groups)
{
    for (std::size_t s = 0; s < groups.size(); ++s)
        state.groupSwitch[s] = groups[s];
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "d t");
    return state;
}

FitStatistics statisticsOf(const core::state::AppState &state, int equationNo)
{
    const int slot = fittest::slotOf(state, equationNo);
    EXPECT_GT(slot, 0) << equationNo;
    return core::engine::fitStatistics(state, core::data::tableValues(state.data, false), slot);
}

double digits(double value, double certified)
{
    return -std::log10(std::fabs((value - certified) / certified));
}

// NIST StRD certified values (tests/data/refdata/nist_norris.md and nist_pontius.md): parameter
// standard deviations, residual standard deviation and R². The report's coefficients run from
// the highest power down, NIST's from B0 up.
TEST(FitStatistics, MatchesTheNistCertifiedErrorsOfNorrisAndPontius)
{
    const auto norris =
        calculated(fittest::tableOf(fittest::readRefData("nist_norris.dat")), {1, 0, 0, 0, 0, 0});
    const FitStatistics line = statisticsOf(norris, 1);
    ASSERT_TRUE(line.coefficients[0].standardError && line.coefficients[1].standardError);
    EXPECT_GE(digits(*line.coefficients[0].standardError, 0.429796848199937E-03), 9.0);
    EXPECT_GE(digits(*line.coefficients[1].standardError, 0.232818234301152), 9.0);
    EXPECT_GE(digits(*line.rmseY, 0.884796396144373), 9.0);
    EXPECT_GE(digits(*line.r2Y, 0.999993745883712), 9.0);
    EXPECT_EQ(line.degreesOfFreedom, 34);

    const auto pontius =
        calculated(fittest::tableOf(fittest::readRefData("nist_pontius.dat")), {1, 0, 0, 0, 0, 0});
    const FitStatistics quadratic = statisticsOf(pontius, 2);
    ASSERT_TRUE(quadratic.covariance);
    EXPECT_GE(digits(*quadratic.coefficients[0].standardError, 0.486652849992036E-16), 9.0);
    EXPECT_GE(digits(*quadratic.coefficients[1].standardError, 0.157817399981659E-09), 9.0);
    EXPECT_GE(digits(*quadratic.coefficients[2].standardError, 0.107938612033077E-03), 9.0);
    EXPECT_GE(digits(*quadratic.rmseY, 0.205177424076185E-03), 9.0);
    EXPECT_GE(digits(*quadratic.r2Y, 0.999999900178537), 9.0);
}

// Reference figures of a second program: numpy 1.24 (numpy.linalg.lstsq on the linearised
// problem, standard errors from sqrt(diag(s²·inv(AᵀA))) with s² = RSS/(n − k), then ŷ
// transformed back to Y for rss_y, r2_y and the Gaussian AIC, AICc and BIC), computed once on the
// data below. Standard errors are of the parameters on the fitted scale (Ln a, Ln b for 35).
TEST(FitStatistics, AgreesWithASecondProgramOnLinearisedFits)
{
    const std::vector<double> xs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<double> ys{2.3, 3.1, 4.4, 5.2, 7.4, 9.1, 12.6, 15.8, 21.0, 27.5};
    struct Reference
    {
        int equationNo;
        std::vector<double> standardErrors;
        double rss, r2, aic, aicc, bic;
    };
    const std::vector<Reference> references{
        {2,
         {0.030535096247541988, 0.34465454284350233, 0.82523886961242598},
         3.4461212121212137,
         0.99452530849719567,
         23.725412856328951,
         27.725412856328951,
         24.633168135311088},
        {10,
         {0.11640580104540092, 0.19356378521255299},
         98.333549508897065,
         0.84378209157490014,
         55.236572394801563,
         56.950858109087278,
         55.841742580789656},
        {17,
         {0.00068501106529454941, 0.0077318300763777152, 0.018513049790736553},
         70.247738079152555,
         0.88840070587173758,
         53.873200829492532,
         57.873200829492532,
         54.780956108474669},
        {25,
         {0.030204364949175045, 0.29576843181372781, 3.5233418236346425, 3.4926253440582125},
         2.6020022252096062,
         0.99586632082977011,
         22.915732086972561,
         30.915732086972561,
         24.126072458948741},
        {35,
         {0.025303196448612269, 0.0040779793523074426},
         0.54006704397190852,
         0.99914202076056469,
         3.1922998178836046,
         4.906585532169319,
         3.7974700038716955},
        {37,
         {0.34991805329932296, 0.3993987302678581, 0.28936740322675675, 0.038324949381253207},
         0.43348115443071922,
         0.99931134877541727,
         4.9938501665392083,
         12.993850166539207,
         6.2041905385153902},
    };
    const auto state = calculated(fittest::tableOf(xs, ys), {1, 0, 1, 0, 1, 0});
    for (const Reference &r : references) {
        const FitStatistics s = statisticsOf(state, r.equationNo);
        ASSERT_TRUE(s.covariance) << r.equationNo;
        ASSERT_EQ(s.coefficientCount, static_cast<int>(r.standardErrors.size()));
        EXPECT_EQ(s.errorMethod, core::engine::ErrorMethod::Linear);
        const double t = core::engine::studentTQuantile(0.975, s.degreesOfFreedom);
        for (std::size_t j = 0; j < r.standardErrors.size(); ++j) {
            const double se = std::sqrt((*s.covariance)[j][j]);
            EXPECT_GE(digits(se, r.standardErrors[j]), 9.0) << r.equationNo << " " << j;
            const auto &c = s.coefficients[j];
            ASSERT_TRUE(c.interval95);
            const bool logged = r.equationNo == 35;  // a = Exp(p), b = Exp(q)
            const double p = logged ? std::log(c.value) : c.value;
            const double low = p - t * r.standardErrors[j];
            const double high = p + t * r.standardErrors[j];
            EXPECT_NEAR(c.interval95->first, logged ? std::exp(low) : low,
                        1e-9 * std::fabs(c.value) + 1e-12);
            EXPECT_NEAR(c.interval95->second, logged ? std::exp(high) : high,
                        1e-9 * std::fabs(c.value) + 1e-12);
        }
        EXPECT_GE(digits(*s.rssY, r.rss), 9.0) << r.equationNo;
        EXPECT_GE(digits(*s.r2Y, r.r2), 9.0) << r.equationNo;
        EXPECT_GE(digits(*s.aic, r.aic), 9.0) << r.equationNo;
        EXPECT_GE(digits(*s.aicc, r.aicc), 9.0) << r.equationNo;
        EXPECT_GE(digits(*s.bic, r.bic), 9.0) << r.equationNo;
    }
}

// A search's errors come from the Jacobian that includes the searched shift: data from
// Y = 3 + 20/(X + 2) with a small alternating disturbance must hold the true shift inside the
// interval, and the interval must be narrow.
TEST(FitStatistics, SearchedShiftGetsAJacobianIntervalAroundTheTruth)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 12; ++i) {
        const double x = 1.0 + i;
        xs.push_back(x);
        ys.push_back(3.0 + 20.0 / (x + 2.0) + (i % 2 == 0 ? 0.01 : -0.01));
    }
    const auto state = calculated(fittest::tableOf(xs, ys), {0, 1, 0, 0, 0, 0});
    const FitStatistics s = statisticsOf(state, 31);
    EXPECT_EQ(s.errorMethod, core::engine::ErrorMethod::Jacobian);
    EXPECT_EQ(s.coefficientCount, 3);
    const auto &shift = s.coefficients[2];
    ASSERT_TRUE(shift.interval95);
    EXPECT_LT(shift.interval95->first, 2.0);
    EXPECT_GT(shift.interval95->second, 2.0);
    EXPECT_LT(shift.interval95->second - shift.interval95->first, 1.0);
}

// No degrees of freedom, a singular system, a perfect fit: figures that cannot exist are empty.
TEST(FitStatistics, LeavesOutFiguresThatCannotExist)
{
    // Three points: the parabola passes through all of them.
    const auto three = calculated(fittest::tableOf({1, 2, 4}, {1.0, 3.0, 2.0}), {1, 0, 0, 0, 0, 0});
    const FitStatistics parabola = statisticsOf(three, 2);
    EXPECT_EQ(parabola.degreesOfFreedom, 0);
    EXPECT_FALSE(parabola.rmseY);
    EXPECT_FALSE(parabola.r2AdjY);
    EXPECT_FALSE(parabola.aicc);
    EXPECT_FALSE(parabola.covariance);
    EXPECT_FALSE(parabola.coefficients[0].standardError);
    EXPECT_TRUE(parabola.underdetermined);
    const FitStatistics cubic = statisticsOf(three, 3);
    EXPECT_EQ(cubic.degreesOfFreedom, -1);
    EXPECT_FALSE(cubic.coefficients[0].interval95);

    // Two distinct X values only: the parabola's system is singular, its errors do not exist.
    const auto twoXs = calculated(fittest::tableOf({1, 1, 2, 2, 1}, {1.0, 1.2, 2.0, 2.1, 0.9}),
                                  {1, 0, 0, 0, 0, 0});
    const FitStatistics singular = statisticsOf(twoXs, 2);
    EXPECT_EQ(singular.degreesOfFreedom, 2);
    EXPECT_FALSE(singular.covariance);
    EXPECT_TRUE(singular.underdetermined);

    // A perfect straight line: no likelihood to take the logarithm of.
    const auto exact = calculated(fittest::tableOf({1, 2, 3}, {2, 4, 6}), {1, 0, 0, 0, 0, 0});
    const FitStatistics line = statisticsOf(exact, 1);
    EXPECT_EQ(*line.rssY, 0.0);
    EXPECT_FALSE(line.aic);
    EXPECT_FALSE(line.bic);
    EXPECT_DOUBLE_EQ(*line.r2Y, 1.0);
}

// Three distinct X values measured twice each: an equation of three coefficients or more passes
// through the three means whatever they are, so it is flagged however many rows there are, and
// the best by AICc is taken among the straight lines and two-coefficient laws that remain.
TEST(FitStatistics, FlagsEquationsWithAsManyCoefficientsAsDistinctXs)
{
    const auto state = calculated(
        fittest::tableOf({1, 1, 2, 2, 3, 3}, {2.0, 2.2, 2.9, 3.1, 4.2, 3.9}), {1, 1, 1, 0, 1, 0});
    const auto all =
        core::engine::allFitStatistics(state, core::data::tableValues(state.data, false));
    ASSERT_GT(all.size(), 20u);
    const std::optional<int> best = core::engine::bestByAicc(all);
    ASSERT_TRUE(best);
    const FitStatistics chosen = statisticsOf(state, *best);
    EXPECT_FALSE(chosen.underdetermined);
    int flagged = 0;
    for (const FitStatistics &s : all) {
        EXPECT_EQ(s.underdetermined, s.coefficientCount >= 3) << s.equationNo;
        flagged += s.underdetermined ? 1 : 0;
        if (!s.underdetermined && s.aicc) {
            EXPECT_GE(*s.aicc, *chosen.aicc) << s.equationNo;
        }
    }
    EXPECT_GT(flagged, 0);
    EXPECT_EQ(statisticsOf(state, *best).coefficientCount, 2);
}

}  // namespace
