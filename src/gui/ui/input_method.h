#pragma once

// The Japanese input-method mode a text box asks for. Mode 2 switches the input method off (for
// numbers and file names), mode 4 asks for full-width hiragana (titles); mode 0 leaves it to the
// user. Here they become Qt input-method hints; the mode is also kept on the box as the
// property "imeMode" so that tests can read it back.

class QWidget;

namespace gui::ui {

enum class ImeMode
{
    Uncontrolled = 0,
    Off = 2,
    Hiragana = 4,
};

void setImeMode(QWidget *box, ImeMode mode);
ImeMode imeMode(const QWidget *box);

}  // namespace gui::ui
