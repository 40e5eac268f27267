#pragma once

// The results window's rules that need no widget: where "戻る" leads, the texts of the chosen
// equation, and the sizes that follow the window's width.

#include "gui/windows.h"

#include <QString>

namespace gui::results {

// The window "戻る" shows again: the main window for returnWindow 1, the X/Y/Z entry window for
// 6, the X/Y entry window otherwise.
gui::Form backTarget(int returnWindow);

// "Select EQ =" and the chosen number with its leading blank, or "ﾅｼ " when none is chosen.
QString selectLabelText(int equationNo);

// The message box text that confirms a choice; in X-Y-Z mode it says the equation cannot be
// drawn.
QString chosenText(int equationNo, bool xyzMode);

// Width and height over the window's designed size (12090 × 9015 twips).
double widthScaleOf(int widthTwips);
double heightScaleOf(int heightTwips);

// Left edge (twips) of the drawing prompt: 8600 × s^1.5, with s = 1 when the scale is below 0.1.
int promptLeft(int widthTwips);

// A button hint's height (twips) in a window of the given height scale: a window lower than
// designed makes its hints lower too, by the scale to the power 0.3; a taller one keeps them.
int hintHeight(int designedHeight, double heightScale);

// The smallest client size (twips) the window accepts.
inline constexpr int kLeastWidth = 9360;
inline constexpr int kLeastHeight = 6795;

}  // namespace gui::results
