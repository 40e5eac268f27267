#include "summary_table.h"

#include "escaped_text.h"
#include "json_output.h"

#include "core/data/number_text.h"
#include "core/engine/summary.h"

namespace cli {

std::string summaryTableHeader()
{
    return "file\trows\teq\tgrade\tdev2\tequation\n";
}

std::string summaryTableLine(const std::string &file, const core::state::AppState &state)
{
    std::string line = tableField(file) + '\t' + std::to_string(state.data.dataCount);
    const int best = core::engine::bestSlot(state);
    if (best == 0)
        return line + "\t\t\t\t\n";
    const core::state::FitResult &fits = state.fits;
    const auto slot = static_cast<std::size_t>(best);
    const int equationNo = fits.fitEquationNo[slot];
    // The grade texts are kept by slot, and by equation number for X-Y-Z data, as the summary
    // writes them; right-aligned there, bare here.
    const auto gradeIndex = static_cast<std::size_t>(state.data.xyzMode == 1 ? equationNo : best);
    const std::string grade =
        gradeIndex < fits.fitGradeText.size()
            ? std::string(core::data::trimBlanks(fits.fitGradeText[gradeIndex]))
            : std::string();
    return line + '\t' + std::to_string(equationNo) + '\t' + grade + '\t' +
           roundTripNumber(fits.fitDev2[slot]) + '\t' + tableField(fits.fitEquationText[slot]) +
           '\n';
}

}  // namespace cli
