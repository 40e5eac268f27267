#pragma once

// Finding a window's controls by their names, as the windows talk to each other through each
// other's controls. An element of a control array is named with its index: "Check1(3)".

#include <QString>
#include <QWidget>

namespace ui {

inline QString elementName(const QString &arrayName, int index)
{
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}

// The control `name` of `window`, or nullptr when the window is not loaded or has no such control.
template <class Control> Control *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<Control *>(name) : nullptr;
}

}  // namespace ui

namespace ui {

// Puts `text` into a text box or label of another window, whatever kind of box it is; false when
// the control is missing or holds no text.
bool setControlText(QWidget *window, const QString &name, const QString &text);

}  // namespace ui
