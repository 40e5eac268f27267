#pragma once

// The text printouts of the printing window: the summary or the whole listing (printSource 0),
// or the chosen equation's block with its grade (printSource 1). Every printout opens with the
// report's two header lines and the input data table; the listing then runs over pages of a
// fixed number of lines, each closed by a centred page number, and the form-feed line of the
// listing fills its page and starts the next one.

#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace core::print {

class Printer;

// The page in lines and characters of the current font, from the paper, the orientation and
// the margins (millimetres, as typed in the printing window).
struct PageLayout
{
    double linesPerPage = 0.0;       // not made whole: a page ends when its count reaches it
    double charactersPerLine = 0.0;  // centres the page number
    int topBlankLines = 0;           // the top margin, in blank lines
    int indentCharacters = 0;        // the left margin, in blanks before every text line
};
PageLayout measurePage(const state::AppState &state, const Printer &printer);

// The lines of the two-column input data table: rows (r, r + m) side by side, the middle row
// alone on the last line when the count is odd.
std::vector<std::string> inputDataLines(const state::DataTable &data);

// Prints the printout that printSource and summaryOnly name and ends the document. The printer's
// font is already the chosen one.
void printTextPages(const state::AppState &state, Printer &printer);

// The block of equation `equationNo` in the listing: from the first line that holds ">> " or
// ">>  " followed by the number, up to and including the next line holding "Dev2=". Empty when
// no line names it.
std::vector<std::string> chosenBlock(const state::ResultListing &listing, int equationNo);

// The grade of the chosen equation: by slot for X-Y data (the first slot of that equation), by
// equation number for X-Y-Z data. Empty when there is none.
std::string chosenGrade(const state::AppState &state);

}  // namespace core::print
