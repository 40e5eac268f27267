#include "gui/print/graph_page.h"

#include "core/plot/draw_plot.h"
#include "gui/ui/qt_printer.h"
#include "gui/ui/qt_surface.h"

#include <QCoreApplication>

namespace gui::print {

namespace {

// Printer line widths are counted in dots of a 600 dpi printer, whatever the device's own
// resolution: a frame of 8 is a third of a millimetre.
constexpr double kLineWidthDotsPerInch = 600.0;

}  // namespace

void printGraphPage(core::state::AppState &state, ui::QtPrinter &printer)
{
    QPainter *painter = printer.graphPainter();
    if (!painter) {
        printer.endDocument();
        return;
    }
    ui::QtSurface::Layout layout;
    layout.picture = printer.pageRectDots();
    layout.dotsPerInch = printer.dotsPerInch();
    layout.dotsPerLineWidth = printer.dotsPerInch() / kLineWidthDotsPerInch;
    layout.listedFonts = printer.fonts();
    layout.processEvents = [] { QCoreApplication::processEvents(); };
    layout.endDocument = [&printer] { printer.endDocument(); };
    {
        ui::QtSurface surface(*painter, layout);
        state.drawToPrinter = 1;
        core::plot::drawPlot(state, surface);
        state.drawToPrinter = 0;
    }
    // drawPlot sends the page; this only closes a printout it left open.
    printer.endDocument();
}

}  // namespace gui::print
