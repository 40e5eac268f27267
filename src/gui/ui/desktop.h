#pragma once

// Small services of the desktop that several windows use: the beep, clearing the clipboard,
// the pointer shapes, and whether a printer can be addressed.

class QWidget;

namespace gui::ui {

enum class Pointer
{
    Arrow,
    Hourglass,
    Crosshair,
};

// The pointer shape over a window or control.
void setPointer(QWidget *widget, Pointer pointer);

void beep();

void clearClipboard();

// Whether the printing layer can address a printer (a system printer or the PDF printer);
// since PDF files can always be written, it always can.
bool printerAvailable();

}  // namespace gui::ui
