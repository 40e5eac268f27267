/*
 * Converts twips to logical pixels and back, and places, moves or fixes the size of widgets with
 * twip values.
 */
#include "gui/ui/twips.h"

#include <QWidget>

namespace gui::ui {

int toPixels(int twips)
{
    const int half = kTwipsPerPixel / 2;
    // Rounds half away from zero: 22 twips gives (22+7)/15 = 1, -22 gives -1, and 7 gives 0.
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

int toTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void moveTwips(QWidget *control, int left, int top)
{
    control->move(toPixels(left), toPixels(top));
}

void fixClientSizeTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(toPixels(width), toPixels(height));
}

}  // namespace gui::ui
