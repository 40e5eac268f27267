/*
 * Turns an ImeMode into Qt input-method hints on a text box and keeps the mode as the box's
 * imeMode property, which imeMode reads back.
 */
#include "gui/ui/input_method.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QVariant>
#include <QWidget>

namespace gui::ui {

void setImeMode(QWidget *box, ImeMode mode)
{
    Qt::InputMethodHints hints = box->inputMethodHints();
    // The three hints are cleared first, so leaving Off removes them; Hiragana adds no hint of its
    // own.
    hints &= ~(Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    if (mode == ImeMode::Off)
        hints |= Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
    box->setInputMethodHints(hints);
    box->setProperty("imeMode", static_cast<int>(mode));
    if (box->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

ImeMode imeMode(const QWidget *box)
{
    // A box never set has no such property, which reads as 0, Uncontrolled.
    return static_cast<ImeMode>(box->property("imeMode").toInt());
}

}  // namespace gui::ui
