#include "core/engine/fit_block.h"

#include "core/engine/report.h"
#include "core/engine/report_text.h"
#include "core/engine/row_sharing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

namespace core::engine {

namespace {

// A long block is measured a chunk of rows at a time. This thread and a helper (row_sharing)
// compute the chunk's rows and their errors side by side; this thread then adds the errors up in
// row order, so that every sum adds its terms as they always were added. A chunk is small enough
// to hold whatever the table's length.
constexpr std::size_t kChunkRows = std::size_t{1} << 16;
// Rows asked of the block at once: few enough to stay in the nearest cache.
constexpr std::size_t kRunRows = 256;

// Each row's absolute error |cal - obs| and relative error |diff / denominator|, for the rows
// begin..end-1 written to the same places of absDiff and absRel. False when a number of a row is
// not finite.
bool rowErrors(const FitBlock &block, std::size_t begin, std::size_t end, double *absDiff,
               double *absRel)
{
    std::array<BlockRow, kRunRows> run;
    bool finite = true;
    for (std::size_t from = begin; from < end; from += kRunRows) {
        const std::size_t count = std::min(kRunRows, end - from);
        block.rows(from, from + count, run.data());
        for (std::size_t j = 0; j < count; ++j) {
            const BlockRow &row = run[j];
            const double diff = row.cal - row.obs;
            const double rel = diff / row.denominator;
            finite = finite && std::isfinite(row.xObs) && std::isfinite(row.yData) &&
                     std::isfinite(row.obs) && std::isfinite(row.cal) && std::isfinite(diff) &&
                     std::isfinite(rel);
            absDiff[from - begin + j] = std::fabs(diff);
            absRel[from - begin + j] = std::fabs(rel);
        }
    }
    return finite;
}

}  // namespace

std::optional<BlockMeasures> measureBlock(const FitBlock &block)
{
    for (double c : block.coefficients) {
        if (!std::isfinite(c))
            return std::nullopt;
    }
    if (block.rowCount == 0)
        return std::nullopt;
    const std::size_t chunkRows = std::min(block.rowCount, kChunkRows);
    std::vector<double> absDiff(chunkRows);
    std::vector<double> absRel(chunkRows);
    RowSharing sharing(chunkRows);
    BlockMeasures m;
    double sumAbs = 0.0;
    double sumRel = 0.0;
    for (std::size_t begin = 0; begin < block.rowCount; begin += kChunkRows) {
        const std::size_t end = std::min(block.rowCount, begin + kChunkRows);
        std::atomic<bool> finite{true};
        sharing.forRows([&](std::size_t from, std::size_t to) {
            to = std::min(end - begin, to);
            if (from < to &&
                !rowErrors(block, begin + from, begin + to, &absDiff[from], &absRel[from]))
                finite = false;
        });
        if (!finite)
            return std::nullopt;
        for (std::size_t i = 0; i < end - begin; ++i) {
            sumAbs = sumAbs + absDiff[i];
            sumRel = sumRel + absRel[i];
            if (absDiff[i] >= m.maxAbs)
                m.maxAbs = absDiff[i];
            if (absRel[i] >= m.maxRel)
                m.maxRel = absRel[i];
        }
    }
    const double n = static_cast<double>(block.rowCount);
    m.dev1 = sumAbs / n;
    m.dev2 = sumRel / n;
    if (!std::isfinite(m.dev1) || !std::isfinite(m.maxAbs) || !std::isfinite(m.dev2) ||
        !std::isfinite(m.maxRel))
        return std::nullopt;
    return m;
}

namespace {

// The numbers joined by 3, 3, (3,) 4 and 4 blanks, built in place: a table of many rows writes
// one of these per row and equation.
constexpr std::size_t kDataLineCapacity = 6 * kSciMaxLength + 20;

std::size_t writeDataLine(const FitBlock &block, const BlockRow &row, char *line)
{
    const double diff = row.cal - row.obs;
    std::size_t length = 0;
    auto number = [&](double value, std::size_t blanks) {
        length += writeSci(value, line + length);
        std::memset(line + length, ' ', blanks);
        length += blanks;
    };
    number(row.xObs, 3);
    if (block.xyzColumns)
        number(row.yData, 3);
    number(row.obs, 3);
    number(row.cal, 4);
    number(diff, 4);
    number(diff / row.denominator, 0);
    return length;
}

std::string dataLine(const FitBlock &block, const BlockRow &row)
{
    char line[kDataLineCapacity];
    return std::string(line, writeDataLine(block, row, line));
}

}  // namespace

std::vector<std::string> renderBlock(const FitBlock &block, const BlockMeasures &measures,
                                     bool withDataLines)
{
    std::vector<std::string> lines;
    lines.reserve((withDataLines ? block.rowCount : 0) + 10);
    lines.push_back(block.header);
    lines.push_back(block.columnHeader);
    if (withDataLines) {
        for (std::size_t i = 0; i < block.rowCount; ++i)
            lines.push_back(dataLine(block, block.row(i)));
    }
    lines.push_back(kBlankLine);
    lines.push_back(block.equationLine);
    if (!block.baseTenLine.empty())
        lines.push_back(block.baseTenLine);
    lines.push_back(kBlankLine);
    lines.push_back("    Dev1= " + formatSci(measures.dev1) +
                    "    (max= " + formatSci(measures.maxAbs) + ")");
    lines.push_back("    Dev2= " + formatSci(measures.dev2) +
                    "    (max= " + formatSci(measures.maxRel) + ")");
    if (!block.endsWithDev2Line)
        lines.push_back(kBlankLine);
    return lines;
}

bool appendFitBlock(state::AppState &state, CalculationObserver &observer, const FitBlock &block)
{
    const std::optional<BlockMeasures> measures = measureBlock(block);
    if (!measures)
        return false;
    std::vector<std::string> lines =
        renderBlock(block, *measures, observer.wantsDataLines() && observer.keepsDataLines());

    switch (block.opening) {
    case BlockOpening::SeparatorUnlessLast:
        appendSeparatorUnlessLast(state, observer);
        break;
    case BlockOpening::Separator:
        appendReportLine(state, observer, state.listing.separatorLine);
        break;
    case BlockOpening::BlankThenSeparator:
        appendReportLine(state, observer, kBlankLine);
        appendReportLine(state, observer, state.listing.separatorLine);
        break;
    case BlockOpening::Nothing:
        break;
    }
    // Kept data lines are among the rendered lines; lines written out only go straight to the
    // observer after the block's two heading lines.
    const bool streamed = observer.wantsDataLines() && !observer.keepsDataLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        appendReportLine(state, observer, std::move(lines[i]));
        if (streamed && i == 1) {
            char line[kDataLineCapacity];
            for (std::size_t r = 0; r < block.rowCount; ++r)
                observer.reportLineWritten(
                    std::string_view(line, writeDataLine(block, block.row(r), line)));
        }
    }

    appendFitSlot(state, block.equationNo, block.coefficients, block.equationText, measures->dev2,
                  measures->maxRel);
    return true;
}

std::string equationLine(int equationNo, const std::string &equationText)
{
    return "(" + std::to_string(equationNo) + ") " + equationText;
}

void appendFitSlot(state::AppState &state, int equationNo,
                   const std::array<double, 5> &coefficients, const std::string &equationText,
                   double dev2, double maxRel)
{
    state::FitResult &fits = state.fits;
    ++fits.fitCount;
    const auto size = static_cast<std::size_t>(fits.fitCount) + 1;
    fits.fitEquationNo.resize(size);
    fits.fitCoefA.resize(size);
    fits.fitCoefB.resize(size);
    fits.fitCoefC.resize(size);
    fits.fitCoefD.resize(size);
    fits.fitCoefE.resize(size);
    fits.fitEquationText.resize(size);
    fits.fitDev2.resize(size);
    fits.fitMaxRelError.resize(size);
    if (fits.fitGradeText.size() < size)
        fits.fitGradeText.resize(size);

    const auto k = static_cast<std::size_t>(fits.fitCount);
    fits.fitEquationNo[k] = equationNo;
    fits.fitCoefA[k] = coefficients[0];
    fits.fitCoefB[k] = coefficients[1];
    fits.fitCoefC[k] = coefficients[2];
    fits.fitCoefD[k] = coefficients[3];
    fits.fitCoefE[k] = coefficients[4];
    fits.fitEquationText[k] = equationText;
    fits.fitDev2[k] = dev2;
    fits.fitMaxRelError[k] = maxRel;
}

}  // namespace core::engine
