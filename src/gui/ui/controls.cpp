/*
 * Sets the text of a named control, calling setText or setPlainText according to its actual type.
 * Any other type gives false, and so does a null result from the lookup.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

bool setControlText(QWidget *window, const QString &name, const QString &text)
{
    QWidget *target = control<QWidget>(window, name);
    if (auto *line = qobject_cast<QLineEdit *>(target))
        line->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        plain->setPlainText(text);
    else
        return false;
    return true;
}

}  // namespace ui
