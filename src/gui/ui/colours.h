#pragma once

// Colours as the windows give them: numbers of the 16-colour standard palette, and long values
// written &H00BBGGRR& (blue, green, red from the high byte down).

#include <QColor>

class QWidget;

namespace gui::ui {

// Colour `index` (0..15) of the standard palette; black for any other number.
QColor paletteColour(int index);

// A colour written &H00BBGGRR&.
QColor bgrColour(unsigned long value);

// The text colour of a control (labels, text boxes, buttons, check boxes).
void setTextColour(QWidget *control, const QColor &colour);
QColor textColour(const QWidget *control);

// The background colour of a window or control.
void setBackColour(QWidget *control, const QColor &colour);

}  // namespace gui::ui
