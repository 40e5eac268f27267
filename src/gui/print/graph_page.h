#pragma once

// A graph printout: the plot window's drawing, drawn once more on a printer page.

#include "core/state/app_state.h"

namespace gui::ui {
class QtPrinter;
}  // namespace gui::ui

namespace gui::print {

// Draws the chosen equation's graph with drawPlot on a page of `printer`, with drawToPrinter set
// for the drawing (the printer's margins, line widths and fonts), and sends the page.
void printGraphPage(core::state::AppState &state, ui::QtPrinter &printer);

}  // namespace gui::print
