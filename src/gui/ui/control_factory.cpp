/*
 * Creates labels, buttons and line edits as children of the parent, which owns them through Qt's
 * object tree. Each gets its object name and a place set with placeTwips, and is returned for
 * further setup.
 */
#include "gui/ui/control_factory.h"

#include "gui/ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gui::ui {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    placeTwips(label, left, top, width, height);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeTwips(button, left, top, width, height);
    return button;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, int left, int top, int width,
                       int height)
{
    // A text box takes no caption and starts empty.
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    placeTwips(box, left, top, width, height);
    return box;
}

}  // namespace gui::ui
