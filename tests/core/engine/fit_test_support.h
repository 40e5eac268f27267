#pragma once

// Helpers shared by the tests of the fit procedures: tables built from texts or numbers, and
// looks into the listing and the fit slots a fit leaves behind.

#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace fittest {

// The dashed line that opens every block of the listing.
extern const std::string kSeparator;

// The X, Y and Z texts of one table row; Z stays empty in an X-Y table.
struct Row
{
    std::string x;
    std::string y;
    std::string z{};
};

// A table of these rows on start values, separator line set, columns grown past 100 rows if needed.
core::state::AppState tableOf(const std::vector<Row> &rows);

// The same table from numbers, each written with exactText.
core::state::AppState tableOf(const std::vector<double> &xs, const std::vector<double> &ys);

// A number written with 17 significant digits, so that it reads back as the same double.
std::string exactText(double value);

// The rows of a reference data file in tests/data/refdata, read as the program reads data files.
std::vector<Row> readRefData(const std::string &name);

// Appends the two lines a calculation writes first, file name and title, to the listing.
void addHeaderLines(core::state::AppState &state);

// The whole calculation with only the switch of groups A, B and 10 on.
void calculateGroupFour(core::state::AppState &state);

// An observer that counts the fit procedures that ended.
class EndCounter : public core::engine::CalculationObserver
{
public:
    void fitProcedureEnded() override { ++ended; }
    int ended = 0;
};

// The listing's lines 1 to reportLineCount.
std::vector<std::string> listing(const core::state::AppState &state);

// The line number of the first listing line equal to text; 0 when there is none.
int lineOf(const core::state::AppState &state, const std::string &text);

// The fit slot that holds the equation; 0 when it was not fitted.
int slotOf(const core::state::AppState &state, int equationNo);

// The equation numbers of the fit slots 1 to fitCount, in slot order.
std::vector<int> equationNumbers(const core::state::AppState &state);

// Checks that no listing line shows NaN or INF.
void expectNoNonFiniteText(const core::state::AppState &state);

}  // namespace fittest
