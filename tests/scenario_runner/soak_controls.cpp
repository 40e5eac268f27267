/*
 * Finds what the soak can act on, always from the live widgets through program.windows(): the form
 * windows shown and enabled, the named controls in them that the runner can reach and what kind
 * each is, and the leaf paths of a window's menu bar. It also gives the rows of list and combo
 * boxes whose text stays inside the sandbox. takesKeysSafely builds on those rows.
 */
#include "soak_controls.h"

#include "gui/windows.h"
#include "program.h"
#include "script_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace soak {

namespace {

ControlKind kindOf(QWidget *widget)
{
    // The order of checks decides the kind: an editable combo counts as a text box, a spin box
    // too, and any widget matched by none counts as a surface.
    if (qobject_cast<QAbstractButton *>(widget))
        return ControlKind::Button;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable() ? ControlKind::TextBox : ControlKind::Combo;
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
        qobject_cast<QTextEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
        return ControlKind::TextBox;
    if (qobject_cast<QAbstractItemView *>(widget))
        return ControlKind::List;
    if (qobject_cast<QLabel *>(widget))
        return ControlKind::Label;
    return ControlKind::Surface;
}

// Parts of Qt's own widgets and the menu bar are reached through their owners.
bool isOwnPart(QWidget *widget)
{
    // Widgets Qt names with a qt_ prefix, menus, the menu bar and scroll bars are left out.
    return widget->objectName().startsWith("qt_") || qobject_cast<QMenuBar *>(widget) ||
           qobject_cast<QMenu *>(widget) || qobject_cast<QScrollBar *>(widget);
}

void collectMenuPaths(const QList<QAction *> &actions, const QStringList &path,
                      QList<QStringList> &paths)
{
    for (QAction *action : actions) {
        // Separators and hidden or disabled items are skipped at each level; a submenu adds only
        // its leaves, so File > Recent > a.txt becomes one path of three captions.
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        const QStringList here = path + QStringList{action->text().remove('&')};
        if (action->menu())
            collectMenuPaths(action->menu()->actions(), here, paths);
        else
            paths.append(here);
    }
}

// A row's text names a folder outside the sandbox: an absolute path that does not lie in it.
bool leavesSandbox(const QString &text, const Sandbox &sandbox)
{
    // Only absolute texts starting with / can leave; a relative text never counts as leaving.
    return text.startsWith('/') && !sandbox.holds(text);
}

}  // namespace

QStringList shownForms(scenario::Program &program)
{
    QStringList forms;
    // An ended program has no windows to offer.
    if (program.ended())
        return forms;
    // The form-table order keeps the list stable between calls when nothing changed.
    for (const gui::FormRow &row : gui::formTable()) {
        QWidget *window = program.windows().loadedForm(row.name);
        if (window && window->isVisible())
            forms.append(row.name);
    }
    return forms;
}

QStringList usableForms(scenario::Program &program)
{
    QStringList forms;
    for (const QString &form : shownForms(program)) {
        // shownForms lists only loaded windows, so loadedForm gives a widget here.
        if (program.windows().loadedForm(form)->isEnabled())
            forms.append(form);
    }
    return forms;
}

QList<Control> controlsOf(scenario::Program &program, const QString &form)
{
    QList<Control> controls;
    QWidget *window = program.windows().loadedForm(form);
    if (!window)
        return controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Widgets whose window() is another top-level window are skipped; they belong to that
        // window and not this one.
        if (name.isEmpty() || isOwnPart(widget) || !widget->isVisible() || !widget->isEnabled() ||
            widget->window() != window)
            continue;
        // Only a control the runner finds by its name: the first of that name in the window.
        if (!scenario::parseTarget(form + '.' + name) ||
            window->findChild<QWidget *>(name) != widget)
            continue;
        controls.append({form, name, widget, kindOf(widget)});
    }
    return controls;
}

QList<QStringList> menuPaths(QWidget *window)
{
    QList<QStringList> paths;
    if (auto *bar = window->findChild<QMenuBar *>(); bar && bar->isVisible())
        collectMenuPaths(bar->actions(), {}, paths);
    return paths;
}

QList<int> sandboxRows(QWidget *listOrCombo, const Sandbox &sandbox)
{
    QList<int> rows;
    if (auto *combo = qobject_cast<QComboBox *>(listOrCombo)) {
        for (int row = 0; row < combo->count(); ++row) {
            if (!leavesSandbox(combo->itemText(row), sandbox))
                rows.append(row);
        }
    } else if (auto *view = qobject_cast<QAbstractItemView *>(listOrCombo); view && view->model()) {
        // Only top-level rows under the view's root are counted, read from column 0.
        const int count = view->model()->rowCount(view->rootIndex());
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            // A folder list keeps each folder's path beside its shown name.
            if (!leavesSandbox(index.data().toString(), sandbox) &&
                !leavesSandbox(index.data(Qt::UserRole).toString(), sandbox))
                rows.append(row);
        }
    }
    return rows;
}

bool takesKeysSafely(QWidget *control, const Sandbox &sandbox)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    // Any other control passes; a combo passes only when all its rows stay in the sandbox, so five
    // items with one "/etc" fail.
    return !combo || sandboxRows(combo, sandbox).size() == combo->count();
}

}  // namespace soak
