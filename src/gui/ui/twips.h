#pragma once

// Window geometry is given in twips, as the windows were laid out: 1440 twips per inch, which at
// the usual 96 logical pixels per inch is 15 twips per pixel. Qt scales logical pixels on
// high-density screens, so nothing else needs to know about dots.

class QWidget;

namespace gui::ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
int toPixels(int twips);

// Logical pixels to twips.
int toTwips(int pixels);

// Places a control in its parent at left, top with width and height, all in twips.
void placeTwips(QWidget *control, int left, int top, int width, int height);

// Moves a control to left, top (twips), keeping its size.
void moveTwips(QWidget *control, int left, int top);

// Gives a window a fixed client area of width × height twips.
void fixClientSizeTwips(QWidget *window, int width, int height);

}  // namespace gui::ui
