/*
 * Writes the closing summary of the listing. Each fit's Dev2 is graded, the slot with the smallest
 * Dev2 is found, and two tables are written with that slot starred. Slots run 1..fitCount across
 * the parallel fitDev2, fitEquationNo, fitMaxRelError and fitEquationText arrays.
 */
#include "core/engine/summary.h"

#include "core/engine/catalogue.h"
#include "core/engine/report.h"
#include "core/engine/report_text.h"

#include <cmath>

namespace core::engine {

std::string gradeText(double dev2)
{
    if (dev2 <= 1E-4)
        return "100";
    if (dev2 >= 0.32)
        return "  0";
    // The formula meets both clamps: Dev2 = 1E-4 gives about 100.0 and 0.32 about 0.47, so 0. Dev2
    // = 0.01 gives 56.79 - 13.58 = 43.21, so "43".
    const auto grade = static_cast<long long>(std::floor(-12.3315 * std::log(dev2) - 13.5774));
    return rightAligned(grade, 3);
}

int bestSlot(const state::AppState &state)
{
    // Starting at 1E10 means a slot is chosen only when its Dev2 is below that. The strict
    // comparison keeps the first of equal values, and a NaN Dev2 never wins.
    double best = 1E10;
    int slot = 0;
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        if (state.fits.fitDev2[static_cast<std::size_t>(k)] < best) {
            best = state.fits.fitDev2[static_cast<std::size_t>(k)];
            slot = k;
        }
    }
    return slot;
}

int slotOfEquation(const state::AppState &state, int equationNo)
{
    // The size check reads a slot beyond the end of fitEquationNo as not holding the equation,
    // rather than indexing past the vector.
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        if (static_cast<std::size_t>(k) < state.fits.fitEquationNo.size() &&
            state.fits.fitEquationNo[static_cast<std::size_t>(k)] == equationNo)
            return k;
    }
    return 0;
}

void writeSummary(state::AppState &state, CalculationObserver &observer)
{
    state::FitResult &fits = state.fits;
    appendReportLine(state, observer, kFormFeedLine);
    appendReportLine(state, observer, state.listing.separatorLine);
    appendReportLine(state, observer, kBlankLine);
    // Takes reportLineCount as it stands after the three opening lines, so the summary start
    // points past the form feed, separator and blank line.
    state.listing.summaryStartLine = state.listing.reportLineCount;

    const int best = bestSlot(state);
    appendReportLine(state, observer,
                     "    Eq No.   Gr     相対誤差(DEV2)  ＭＡＸ誤差      Ｅｑｕａｔｉｏｎ");
    for (int k = 1; k <= fits.fitCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const int equationNo = fits.fitEquationNo[slot];
        const std::string grade = gradeText(fits.fitDev2[slot]);
        // In xyz mode 1 the grade text is stored by equation number, otherwise by slot. The vector
        // grows as needed to hold that index.
        const auto gradeIndex = static_cast<std::size_t>(state.data.xyzMode == 1 ? equationNo : k);
        if (fits.fitGradeText.size() <= gradeIndex)
            fits.fitGradeText.resize(gradeIndex + 1);
        fits.fitGradeText[gradeIndex] = grade;
        appendReportLine(state, observer,
                         std::string(k == best ? "  ☆ " : "     ") + rightAligned(equationNo, 3) +
                             "  < " + grade + " >    " + formatSci(fits.fitDev2[slot]) + "  " +
                             formatSci(fits.fitMaxRelError[slot]) + "  " + displayText(equationNo));
    }

    appendReportLine(state, observer, kBlankLine);
    appendReportLine(state, observer, state.listing.separatorLine);
    appendReportLine(state, observer, "    No    相対誤差(DEV2)            回帰方程式");
    for (int k = 1; k <= fits.fitCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        appendReportLine(state, observer,
                         std::string(k == best ? " ☆ " : "    ") +
                             rightAligned(fits.fitEquationNo[slot], 2) + "    " +
                             formatSci(fits.fitDev2[slot]) + "  " + fits.fitEquationText[slot]);
    }
    appendReportLine(state, observer, kBlankLine);

    observer.summaryWritten();
    // The total is taken after the final blank line, so it covers the whole listing.
    state.listing.reportLineTotal = state.listing.reportLineCount;
}

}  // namespace core::engine
