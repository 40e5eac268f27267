#pragma once

// A window's hard copy: its picture as it stands on the screen, printed on a landscape page.

#include "gui/ui/qt_printer.h"

#include <QString>

class QWidget;

namespace gui::ui {

// Prints `window` through a printer of its own, so the printing window's settings stay as they
// are. `dataFilePath` names the PDF file when there is no system printer; `homeFolder` takes it
// when the data file's folder cannot be written.
QtPrinter::Outcome printHardCopy(QWidget *window, const QString &dataFilePath,
                                 const QString &homeFolder);

}  // namespace gui::ui
