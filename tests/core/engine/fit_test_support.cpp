/*
 * Builds application states holding small tables for the fit tests, runs the calculation with one
 * group switch on, and reads back the report listing and the fit slots afterwards. Listing lines
 * and fit slots are read from index 1 up to reportLineCount or fitCount, and index 0 is never
 * looked at. The readers either copy that range or search it from the front, returning 0 for no
 * match. tableOf is the entry point, since it lays down start values before the separator and the
 * rows are written.
 */
#include "fit_test_support.h"

#include "core/data/data_file.h"
#include "core/engine/calculation.h"
#include "core/engine/report.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace fittest {

// 91 dashes, the width of the separator the fit blocks open with in the expected listings.
const std::string kSeparator(91, '-');

core::state::AppState tableOf(const std::vector<Row> &rows)
{
    core::state::AppState state;
    // The separator, count and texts are set after applyStartValues, so it cannot replace them.
    core::state::applyStartValues(state);
    state.listing.separatorLine = kSeparator;
    state.data.dataCount = static_cast<int>(rows.size());
    // Columns only grow: a three-row table keeps the start-value column size, and dataCount alone
    // tells how many entries count.
    if (rows.size() > state.data.xText.size()) {
        state.data.xText.resize(rows.size());
        state.data.yText.resize(rows.size());
        state.data.zText.resize(rows.size());
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        state.data.xText[i] = rows[i].x;
        state.data.yText[i] = rows[i].y;
        state.data.zText[i] = rows[i].z;
    }
    return state;
}

// ys must have at least as many values as xs, since each index of xs is read from ys too.
core::state::AppState tableOf(const std::vector<double> &xs, const std::vector<double> &ys)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < xs.size(); ++i)
        rows.push_back({exactText(xs[i]), exactText(ys[i])});
    return tableOf(rows);
}

std::string exactText(double value)
{
    // 40 bytes hold the longest "%.17g" output, about 24 characters such as
    // -1.2345678901234567e-308.
    char text[40];
    // 17 significant digits give back the same double on reading, so 0.1 is written
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::vector<Row> readRefData(const std::string &name)
{
    const core::data::ReadResult read =
        core::data::readDataFile(std::string(ZALEN_REFDATA_DIR) + "/" + name);
    // EXPECT rather than ASSERT: a failed read marks the test failed, and the rows are still
    // copied from read.rows.
    EXPECT_EQ(read.failure, core::data::ReadFailure::None) << name << " not read";
    std::vector<Row> rows;
    for (const core::data::DataRow &row : read.rows)
        rows.push_back({row.x, row.y, row.z});
    return rows;
}

void addHeaderLines(core::state::AppState &state)
{
    // A base observer overrides nothing, so these two lines are written without any notification
    // being acted on.
    core::engine::CalculationObserver silent;
    core::engine::appendReportLine(state, silent, "Data File Name :T.TXT      (d t)");
    core::engine::appendReportLine(state, silent, "Title: ");
}

void calculateGroupFour(core::state::AppState &state)
{
    // Only the fifth of the six switches is on.
    state.groupSwitch = {0, 0, 0, 0, 1, 0};
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent,
                                 "2026/01/01 0:00:00");
}

std::vector<std::string> listing(const core::state::AppState &state)
{
    const auto &lines = state.listing.reportLines;
    return {lines.begin() + 1, lines.begin() + 1 + state.listing.reportLineCount};
}

int lineOf(const core::state::AppState &state, const std::string &text)
{
    // Lines are numbered from 1, which leaves 0 free to mean "not found".
    for (int k = 1; k <= state.listing.reportLineCount; ++k) {
        if (state.listing.reportLines[static_cast<std::size_t>(k)] == text)
            return k;
    }
    return 0;
}

int slotOf(const core::state::AppState &state, int equationNo)
{
    // Same search over the fit slots, where slot 0 is also unused.
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        if (state.fits.fitEquationNo[static_cast<std::size_t>(k)] == equationNo)
            return k;
    }
    return 0;
}

std::vector<int> equationNumbers(const core::state::AppState &state)
{
    return {state.fits.fitEquationNo.begin() + 1,
            state.fits.fitEquationNo.begin() + 1 + state.fits.fitCount};
}

void expectNoNonFiniteText(const core::state::AppState &state)
{
    for (int k = 1; k <= state.listing.reportLineCount; ++k) {
        const std::string &line = state.listing.reportLines[static_cast<std::size_t>(k)];
        EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
        EXPECT_EQ(line.find("INF"), std::string::npos) << line;
    }
}

}  // namespace fittest
