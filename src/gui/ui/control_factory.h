#pragma once

// The plain controls every window builds, each named with its given control name and placed
// absolutely in twips.

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui::ui {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height);

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height);

QLineEdit *makeTextBox(QWidget *parent, const QString &name, int left, int top, int width,
                       int height);

}  // namespace gui::ui
