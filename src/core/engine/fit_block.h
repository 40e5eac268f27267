#pragma once

#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core::engine {

inline constexpr const char *kColumnHeader =
    "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs";

// One data line of a block. For X-Y-Z blocks `yData` is the Y column and obs/cal are Z.
struct BlockRow
{
    double xObs = 0.0;
    double yData = 0.0;        // X-Y-Z blocks only
    double obs = 0.0;          // Yobs (Zobs)
    double cal = 0.0;          // Ycal (Zcal)
    double denominator = 0.0;  // of the relative error: Yobs or the fit's substitute
};

// How a block opens.
enum class BlockOpening
{
    SeparatorUnlessLast,  // the separator only when it is not already the last line
    Separator,            // always the separator
    BlankThenSeparator,   // a blank line, then the separator
    Nothing,              // the procedure wrote its opening itself
};

// Everything a fit procedure knows about one equation's block. The measures are computed here.
struct FitBlock
{
    int equationNo = 0;
    BlockOpening opening = BlockOpening::SeparatorUnlessLast;
    std::string header;  // label and number, as the procedure composes it
    std::string columnHeader = kColumnHeader;
    bool xyzColumns = false;  // data lines carry the Y column before Zobs
    // The data lines' numbers, rows begin..end-1 of rowCount written to out[0..] when asked for
    // (setRows): a block of a million rows is measured and written without being held. Every
    // call for a row gives the same numbers, and calls may come from two threads at once.
    std::size_t rowCount = 0;
    std::function<void(std::size_t begin, std::size_t end, BlockRow *out)> rows;
    BlockRow row(std::size_t i) const
    {
        BlockRow one;
        rows(i, i + 1, &one);
        return one;
    }
    std::string equationLine;              // the whole line, "(No) ..."
    std::string baseTenLine;               // "(No)'Log ...", after the equation line if not empty
    std::string equationText;              // fitEquationText
    std::array<double, 5> coefficients{};  // a..e, 0 where the equation has none
    bool endsWithDev2Line = false;         // no blank line after the Dev2 line
};

// Sets the block's rows: row i is rowOf(i). Rows are asked for in runs, with rowOf inlined in
// the run's loop, so that a long block costs no call per row.
template <typename RowOf> void setRows(FitBlock &block, std::size_t count, RowOf rowOf)
{
    block.rowCount = count;
    block.rows = [rowOf = std::move(rowOf)](std::size_t begin, std::size_t end, BlockRow *out) {
        for (std::size_t i = begin; i < end; ++i)
            *out++ = rowOf(i);
    };
}

// The block's error figures, over i = 1..n in row order:
//   diff = cal - obs, Dev1 = sum |diff| / n, maxAbs = max |diff|,
//   rel = diff / denominator, Dev2 = sum |rel| / n, maxRel = max |rel|.
struct BlockMeasures
{
    double dev1 = 0.0;
    double maxAbs = 0.0;
    double dev2 = 0.0;
    double maxRel = 0.0;
};

// The measures in one pass over the block's rows; empty when any number of the block (a
// coefficient, a row's number, a measure) is not finite: such an equation is left out whole,
// lines and slot.
std::optional<BlockMeasures> measureBlock(const FitBlock &block);

// Renders the block's lines (opening excluded), the data lines only when asked.
std::vector<std::string> renderBlock(const FitBlock &block, const BlockMeasures &measures,
                                     bool withDataLines = true);

// Writes the block and fills the next fit slot; returns false (writing nothing) when a number of
// the block is not finite.
bool appendFitBlock(state::AppState &state, CalculationObserver &observer, const FitBlock &block);

// "(" No ") " + text: the usual equation line.
std::string equationLine(int equationNo, const std::string &equationText);

// Fills the next slot directly (for procedures that write their own lines).
void appendFitSlot(state::AppState &state, int equationNo,
                   const std::array<double, 5> &coefficients, const std::string &equationText,
                   double dev2, double maxRel);

}  // namespace core::engine
