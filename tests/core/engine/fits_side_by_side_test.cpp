// A long table's fit procedures run in two lanes, each in a state of its own, and what they wrote
// is put back in their order. Whatever the data, the state and everything the observer is told
// must be exactly what running the procedures one after another gives, also where a procedure
// began by asking whether the report's last line was the separator (it is run again in its turn).
#include "core/engine/fits_side_by_side.h"

#include "core/data/table_values.h"
#include "core/engine/fit_hyperbolic.h"
#include "core/engine/fit_multi_term.h"
#include "core/engine/fit_polynomial.h"
#include "core/engine/fit_power_exponential.h"
#include "core/engine/fit_rational_power.h"
#include "core/engine/fit_reciprocal_log.h"
#include "core/engine/fit_xyz_power.h"
#include "core/engine/report.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using core::engine::FitProcedure;

// Everything the observer is told, in order.
class Journal final : public core::engine::CalculationObserver
{
public:
    void reportLineWritten(std::string_view line) override
    {
        told.push_back("w:" + std::string(line));
    }
    void reportLineAppended(const std::string &line) override { told.push_back("a:" + line); }
    void polynomialFitsStarted() override { told.emplace_back("polynomials"); }
    void firstCubicBlockWritten() override { told.emplace_back("cubic"); }
    void fitProcedureEnded() override { told.emplace_back("ended"); }
    void progressText(const std::string &first, const std::string &second) override
    {
        told.push_back("progress:" + first + "|" + second);
    }
    void mainWindowMessage(const std::string &text) override { told.push_back("message:" + text); }
    void letEventsRun() override { told.emplace_back("events"); }
    bool wantsDataLines() const override { return false; }

    std::vector<std::string> told;
};

// What a run leaves: the report, the slots (numbers as bits), the notes, the flags, and what the
// observer was told.
std::vector<std::string> outcomeOf(const core::state::AppState &state, const Journal &journal)
{
    std::vector<std::string> outcome = fittest::listing(state);
    const core::state::FitResult &fits = state.fits;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(fits.fitCount); ++k) {
        std::string slot = std::to_string(fits.fitEquationNo[k]) + " " + fits.fitEquationText[k];
        for (const double value :
             {fits.fitCoefA[k], fits.fitCoefB[k], fits.fitCoefC[k], fits.fitCoefD[k],
              fits.fitCoefE[k], fits.fitDev2[k], fits.fitMaxRelError[k]})
            slot += " " + std::to_string(std::bit_cast<std::uint64_t>(value));
        outcome.push_back(slot);
    }
    for (const core::state::LeftOutNote &note : fits.leftOutNotes)
        outcome.push_back("left out " + std::to_string(note.equationNo) + " " +
                          std::to_string(note.reason) + " " + note.test);
    outcome.push_back("flags " + std::to_string(state.xNegativeFlag) + " " +
                      std::to_string(state.yNegativeFlag) + " " +
                      std::to_string(state.data.wideEntryLayout));
    outcome.insert(outcome.end(), journal.told.begin(), journal.told.end());
    return outcome;
}

std::vector<std::string> run(const std::vector<double> &xs, const std::vector<double> &ys,
                             const std::vector<FitProcedure> &procedures, bool sideBySide)
{
    core::state::AppState state = fittest::tableOf(xs, ys);
    core::engine::resetListing(state);
    fittest::addHeaderLines(state);
    const core::data::TableValues values = core::data::tableValues(state.data, true);
    Journal journal;
    if (sideBySide) {
        core::engine::runFitsSideBySide(state, values, journal, procedures);
    } else {
        for (const FitProcedure procedure : procedures)
            procedure(state, values, journal);
    }
    return outcomeOf(state, journal);
}

TEST(FitsSideBySide, GiveWhatRunningOneAfterAnotherGives)
{
    using namespace core::engine;
    const std::vector<FitProcedure> all{fitPolynomials,      fitMultiTermA, fitMultiTermB,
                                        fitLnHyperbolic,     fitHyperbolic, fitLnHyperbolicExtended,
                                        fitPowerExponential, fitXyzPower,   fitRecipLogLinear,
                                        fitRecipLogPower};
    struct Case
    {
        const char *name;
        double (*x)(int);
        double (*y)(int);
    };
    const std::vector<Case> cases{
        {"smooth", [](int i) { return 1.0 + 0.05 * i; },
         [](int i) { return 2.0 + std::sqrt(1.0 + 0.05 * i) + 0.01 * std::sin(i); }},
        // The logarithmic pole-shift fits write their opening and leave out: the report then
        // ends with the separator, which the next block's opening asks about.
        {"a zero Y", [](int i) { return 1.0 + 0.1 * i; },
         [](int i) { return i == 17 ? 0.0 : 3.0 + 0.2 * i; }},
        {"negative X", [](int i) { return -3.0 + 0.1 * i; },
         [](int i) { return 5.0 + 0.3 * i + 0.01 * (i % 3); }},
        {"every X the same", [](int) { return 2.0; }, [](int i) { return 1.0 + i; }},
        // Left out before any line is written: the flags the last procedure sets must stay.
        {"negative Y", [](int i) { return 1.0 + 0.1 * i; }, [](int i) { return -5.0 + 0.1 * i; }},
    };
    for (const Case &c : cases) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (int i = 0; i < 150; ++i) {
            xs.push_back(c.x(i));
            ys.push_back(c.y(i));
        }
        EXPECT_EQ(run(xs, ys, all, true), run(xs, ys, all, false)) << c.name;
    }
}

TEST(FitsSideBySide, TheRationalPowerFitRunsInItsTurn)
{
    using namespace core::engine;
    const std::vector<FitProcedure> procedures{fitPolynomials, fitLnHyperbolic, fitRationalPower,
                                               fitPowerExponential};
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 1; i <= 40; ++i) {
        xs.push_back(0.5 * i);
        ys.push_back(1.0 / (1.0 + std::pow(0.5 * i, 1.3)));
    }
    const std::vector<std::string> lanes = run(xs, ys, procedures, true);
    EXPECT_EQ(lanes, run(xs, ys, procedures, false));
    EXPECT_NE(std::find_if(lanes.begin(), lanes.end(),
                           [](const std::string &told) { return told.starts_with("progress:"); }),
              lanes.end());
}

}  // namespace
