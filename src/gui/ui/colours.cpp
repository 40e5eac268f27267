/*
 * Turns the windows' colour numbers into QColor values and writes them into a control's palette.
 * paletteColour indexes a fixed table of 16 entries, and bgrColour unpacks bytes. Each setter
 * edits a copy of the palette and sets it back.
 */
#include "gui/ui/colours.h"

#include <QWidget>

#include <array>

namespace gui::ui {

QColor paletteColour(int index)
{
    static constexpr std::array<QRgb, 16> kPalette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    if (index < 0 || index >= static_cast<int>(kPalette.size()))
        return QColor(kPalette[0]);
    return QColor(kPalette[static_cast<std::size_t>(index)]);
}

QColor bgrColour(unsigned long value)
{
    // The low byte is red. For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    // All three text roles are set, so one call serves labels, line edits and buttons.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

QColor textColour(const QWidget *control)
{
    // Reads the role the widget actually paints its text with, which may be Text or ButtonText
    // rather than WindowText.
    return control->palette().color(control->foregroundRole());
}

void setBackColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
    // A child widget paints its Window colour only when auto-fill is on.
    control->setAutoFillBackground(true);
}

}  // namespace gui::ui
