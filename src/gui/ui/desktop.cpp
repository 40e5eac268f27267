#include "gui/ui/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace gui::ui {

void setPointer(QWidget *widget, Pointer pointer)
{
    switch (pointer) {
    case Pointer::Arrow:
        widget->unsetCursor();
        break;
    case Pointer::Hourglass:
        widget->setCursor(Qt::WaitCursor);
        break;
    case Pointer::Crosshair:
        widget->setCursor(Qt::CrossCursor);
        break;
    }
}

void beep()
{
    QApplication::beep();
}

void clearClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

bool printerAvailable()
{
    // Without a system printer, printouts are written as PDF files: a printer is always there.
    return true;
}

}  // namespace gui::ui
