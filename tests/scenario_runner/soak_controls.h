#pragma once

// What a user could act on at this moment: the program's windows shown and enabled, their
// controls that are shown, enabled and reachable by name (Form1.Command6, Form2.Text1(3)), the
// items of their menu bars, and which items of a list or combo box stay inside the soak's
// sandbox (a drive list also offers the roots of the file system).

#include "soak_sandbox.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class QAbstractItemView;
class QComboBox;

namespace scenario {
class Program;
}

namespace soak {

enum class ControlKind
{
    Button,   // push buttons, check boxes, option buttons
    TextBox,  // line edits, text areas, spin boxes, editable combo boxes
    Combo,    // combo boxes that are not editable
    List,     // lists and grids
    Label,    // labels and message boxes (a click hides a message)
    Surface,  // anything else: pictures, frames, the digitiser's picture
};

struct Control
{
    QString form;
    QString name;  // as a scenario names it, e.g. "Check1(3)"; empty for the window itself
    QWidget *widget = nullptr;
    ControlKind kind = ControlKind::Surface;

    QString target() const { return name.isEmpty() ? form : form + '.' + name; }
};

// The program's windows that are shown, by form name, in the order of the table of forms.
QStringList shownForms(scenario::Program &program);
// Those of them that are enabled: a user can act on them.
QStringList usableForms(scenario::Program &program);

// The controls of the window a user can act on now.
QList<Control> controlsOf(scenario::Program &program, const QString &form);

// The leaf items of the window's menu bar that are shown and enabled, each as the captions
// that lead to it (without "&").
QList<QStringList> menuPaths(QWidget *window);

// The rows of a list or combo box that a user may choose without leaving the sandbox: every
// row, except rows that name a folder outside it.
QList<int> sandboxRows(QWidget *listOrCombo, const Sandbox &sandbox);
// Whether a key may go to the control: not to a combo box that offers folders outside the
// sandbox (an arrow key would choose one).
bool takesKeysSafely(QWidget *control, const Sandbox &sandbox);

}  // namespace soak
