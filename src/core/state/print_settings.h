#pragma once

// What the printing window prints and how.

#include "core/state/sizes_and_flags.h"

#include <array>
#include <string>

namespace core::state {

// The values of printSource: what the printing window prints.
inline constexpr int kPrintListing = 0;      // the summary or the whole listing
inline constexpr int kPrintChosenBlock = 1;  // the chosen equation's block
inline constexpr int kPrintGraph = 2;        // the graph

// Owner: the printing window (gui/print). The main window's commands, the results window and the
// plot window choose printSource as they open it; the plot window's hard copy asks for landscape;
// the graph page raises drawToPrinter around drawPlot, which clears it. Read by drawAxes and
// drawPlot (margins, widths and fonts of a printed graph), by the text printouts, and by the plot
// window's hard copy (the paper's size).
// Paper and orientation codes are the printer's: kPaperA3..kPaperB5 in core/print/paper.h,
// kPortrait and kLandscape in core/print/printer.h.
struct PrintSettings
{
    Flag drawToPrinter = 0;                     // 1 while the graph is drawn on the printer
    int printSource = kPrintListing;            // kPrintListing, kPrintChosenBlock or kPrintGraph
    std::array<std::string, 5> printMargins{};  // 1..4: top, left, bottom, right (mm, as typed)
    std::array<int, 5> printLineWidths{};       // 1..4: frame, grid, ticks, curve
    int printFontSize = 0;                      // points of the last printout
    int printFontIndex = 0;       // 1-based position in the printer's font list, last printout
    int printFontSizeIndex = 0;   // 1-based row of the size list; below 6 = under 9 points
    int printFontChoice = 0;      // 1-based position of the chosen font, 0 = none
    std::string paperSizeText;    // "A3", "A4", "A5", "B4", "B5"
    std::string orientationText;  // "縦" portrait, "横" landscape
    int printOrientation = 0;     // kPortrait or kLandscape, 0 = not set yet
    int printPaperSize = 0;       // kPaperA3, kPaperA4, kPaperA5, kPaperB4 or kPaperB5
};

}  // namespace core::state
