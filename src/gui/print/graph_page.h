#pragma once

// A graph printout: the plot window's drawing, drawn once more on a printer page.

#include "state/app_state.h"

namespace ui {
class QtPrinter;
}  // namespace ui

namespace print {

// Draws the chosen equation's graph with drawPlot on a page of `printer`, with drawToPrinter set
// for the drawing (the printer's margins, line widths and fonts), and sends the page.
void printGraphPage(state::AppState &state, ui::QtPrinter &printer);

}  // namespace print
