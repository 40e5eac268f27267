/*
 * Builds every soak action as lines of the scenario language. ActionPicker::next deals with an
 * open popup first. Otherwise it picks a usable window and counts how long the set of usable
 * windows has stayed the same, to decide when the run is stuck. It may then take a way on to
 * another window, or else choose by weight among acting on a control, on the window, letting time
 * pass, the clipboard, and the menu bar. Shared state ties the calls together: m_tried steers
 * choices toward untried controls and menu items, and m_lastTarget is cleared by next and set by
 * onControl and menuAction. programEnded copies m_lastTarget into m_ending. setSandbox must come
 * before next, since most paths read m_sandbox.
 */
#include "soak_actions.h"

#include "gui/ui/twips.h"
#include "program.h"
#include "scenario_runner.h"
#include "script_text.h"
#include "soak_controls.h"
#include "soak_inputs.h"
#include "soak_ways_on.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QMenu>

namespace soak {

namespace {

// Each Action is built here; an empty form means the lines act on no window, as with advance or a
// clipboard line alone.
Action lines(const QStringList &scenarioLines, const QString &form = {}, bool keys = false)
{
    Action action;
    action.lines = scenarioLines;
    action.form = form;
    action.keys = keys;
    return action;
}

Action line(const QString &scenarioLine, const QString &form = {}, bool keys = false)
{
    return lines({scenarioLine}, form, keys);
}

// A place inside the widget, in twips as the runner's mouse line takes it.
QString somewhereIn(Dice &dice, QWidget *widget)
{
    // max(1, …) keeps the bound positive for a widget of zero width or height; the pixel position
    // is then converted to twips.
    const int x = dice.below(std::max(1, widget->width()));
    const int y = dice.below(std::max(1, widget->height()));
    return QStringLiteral("%1 %2").arg(gui::ui::toTwips(x)).arg(gui::ui::toTwips(y));
}

// A picture made up on the spot, as a line that draws it: any size from one pixel to a large
// photograph, a colour, lines.
QString madeUpPicture(Dice &dice)
{
    // One picture in ten is tiny, 1 to 3 pixels a side; the rest lie between 8 and 2500 wide and 8
    // and 2000 high.
    const bool tiny = dice.percent(10);
    const QSize size = tiny ? QSize(dice.between(1, 3), dice.between(1, 3))
                            : QSize(dice.between(8, 2500), dice.between(8, 2000));
    const QString kind = dice.percent(50) ? QStringLiteral("opaque") : QStringLiteral("alpha");
    const QColor colour = QColor::fromRgb(dice.below(256), dice.below(256), dice.below(256));
    QStringList ends;
    // Each stroke adds four numbers, taking its limits from width, height, width, height in turn,
    // so the ends come in groups of four within the picture.
    for (int stroke = dice.below(20); stroke > 0; --stroke) {
        for (const int limit : {size.width(), size.height(), size.width(), size.height()})
            ends.append(QString::number(dice.below(limit)));
    }
    // The colour is written as QColor::name gives it, so a line reads, for example, clipboard
    // drawing 40 30 "#ff0000" alpha "1 2 39 29".
    return QStringLiteral("clipboard drawing %1 %2 %3 %4 %5")
        .arg(size.width())
        .arg(size.height())
        .arg(scenario::quoted(colour.name()), kind, scenario::quoted(ends.join(' ')));
}

// An input method hands its text to boxes that take it: not to a read-only box.
bool takesInputMethod(QWidget *widget)
{
    // A control that hands its input to a focus proxy is judged by the proxy, which receives the
    // committed text.
    QWidget *receiver = widget->focusProxy() ? widget->focusProxy() : widget;
    return receiver->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace

std::optional<Action> ActionPicker::usualWayOn(const QString &form)
{
    // A way to a window the run has not reached yet is taken often and before the others; the
    // rest now and then, as a user goes back to what he knows. A step the windows refuse just
    // as they stand is left out, as any refused line is.
    const QList<WayOn> ways = waysOnFrom(form);
    // A window with no ways on gives nothing, and next goes on to a random action.
    if (ways.isEmpty())
        return std::nullopt;
    QList<int> weights;
    bool anyNew = false;
    for (const WayOn &way : ways) {
        // Before setReached, m_reached is null: no way counts as new and each gets weight 1.
        const bool isNew = m_reached && leadsSomewhereNew(way.to, *m_reached);
        anyNew = anyNew || isNew;
        // With one new way among three, that way is chosen 10 times in 12.
        weights.append(isNew ? 10 : 1);
    }
    // A way is taken 25 percent of the time while one leads somewhere new, and 4 percent
    // otherwise.
    if (!m_dice.percent(anyNew ? kNewWayPercent : kWayOnPercent))
        return std::nullopt;
    const WayOn &way = ways[m_dice.weighted(weights)];
    return lines(way.lines(*m_sandbox, m_dice), form, true);
}

QString ActionPicker::keyName()
{
    static const QList<QString> keys = {
        "Enter",     "Esc",         "Tab",       "Shift+Tab", "Up",     "Down",   "Left",
        "Right",     "Delete",      "Backspace", "Home",      "End",    "PgUp",   "PgDown",
        "Space",     "Shift+Enter", "Ctrl+V",    "Ctrl+C",    "Ctrl+X", "Ctrl+A", "Ctrl+Z",
        "Ctrl+Home", "Ctrl+End",    "F1",        "F2",        "F3",     "F4",     "F5",
        "F6",        "F7",          "F8",        "F9",        "F10",    "F11",    "F12",
    };
    return m_dice.pick(keys);
}

Action ActionPicker::next(scenario::Program &program)
{
    // Cleared so that programEnded marks only a target of this action; an action on no control
    // leaves it empty.
    m_lastTarget.clear();
    // An open popup takes the input, so it is dealt with before any window.
    if (QWidget *popup = QApplication::activePopupWidget())
        return onPopup(popup);
    const QStringList forms = usableForms(program);
    // With no usable window, for example when none is shown, the run lets a second pass instead.
    if (forms.isEmpty())
        return line(QStringLiteral("advance 1"));
    // The same windows for long: the user is held (a box refused, a button waits for input).
    if (forms != m_lastForms) {
        m_lastForms = forms;
        m_sameForms = 0;
    }
    // The run counts as stuck from the 101st action on the same windows onward, since kPatience is
    // 100.
    m_stuck = ++m_sameForms > kPatience;
    const QString form = m_dice.pick(forms);
    if (std::optional<Action> wayOn = usualWayOn(form))
        return *wayOn;
    // forms come from usableForms, so loadedForm finds the window here.
    const bool menus = !menuPaths(program.windows().loadedForm(form)).isEmpty();
    // Weights in order: control 80, window 5, advance 4, clipboard 5, clipboard with paste 6, menu
    // 10 only when the window has menu paths. Case 4 is the paste, through default.
    switch (m_dice.weighted({80, 5, 4, 5, 6, menus ? 10 : 0})) {
    case 0:
        return onControl(program, form);
    case 1:
        return onWindow(program, form);
    case 5:
        return menuAction(program, form);
    case 2:
        return line(QStringLiteral("advance ") +
                    m_dice.pick(QList<QString>{"0.05", "0.12", "0.5", "1", "3", "10", "30"}));
    case 3:
        return clipboardAction(program, false);
    default:
        return clipboardAction(program, true);
    }
}

Action ActionPicker::onControl(scenario::Program &program, const QString &form)
{
    const QList<Control> controls = controlsOf(program, form);
    QList<int> weights;
    for (const Control &control : controls) {
        static const QHash<ControlKind, int> kindWeights = {
            {ControlKind::Button, 10}, {ControlKind::TextBox, 8}, {ControlKind::List, 6},
            {ControlKind::Combo, 4},   {ControlKind::Surface, 4}, {ControlKind::Label, 1},
        };
        // Tries are counted per target string, such as Form1.Text1.
        const int tried = m_tried.value(control.target());
        // A control that ended the program weighs 1 whatever its kind or tries.
        if (m_ending.contains(control.target())) {
            weights.append(1);
            continue;
        }
        const bool button = control.kind == ControlKind::Button;
        // An untried text box weighs 8 × 8 = 64; a button tried five times while stuck weighs 10 ×
        // 1 × 3 = 30.
        weights.append(kindWeights.value(control.kind) *
                       (tried == 0  ? 8
                        : tried < 4 ? 2
                                    : 1) *
                       (m_stuck && button ? 3 : 1));
    }
    const int chosen = m_dice.weighted(weights);
    // A negative choice means no control could be picked, and the window itself is acted on
    // instead.
    if (chosen < 0)
        return onWindow(program, form);
    const Control &control = controls[chosen];
    const QString target = control.target();
    // Counted and remembered before the action runs, so that programEnded can mark it if the
    // program ends.
    ++m_tried[target];
    m_lastTarget = target;
    QWidget *widget = control.widget;
    // Keys go to a combo box only when every row stays in the sandbox, since arrow keys can choose
    // any row.
    const bool keysSafe = takesKeysSafely(widget, *m_sandbox);
    const QString key = QStringLiteral("key %1 %2").arg(target, keyName());

    switch (control.kind) {
    case ControlKind::Button:
        switch (m_dice.weighted({85, 4, 3, 8, 2})) {
        case 0:
            return line("click " + target, form);
        case 1:
            return line("dblclick " + target, form);
        case 2:
            return line("rclick " + target, form);
        case 3:
            return line(key, form, true);
        default:
            return line("hover " + target, form);
        }
    case ControlKind::TextBox:
        // An editable combo box offers its list too (the picture window's patterns).
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && m_dice.percent(10)) {
            const QList<int> rows = sandboxRows(combo, *m_sandbox);
            if (!rows.isEmpty())
                return line(QStringLiteral("select %1 %2").arg(target).arg(m_dice.pick(rows)), form,
                            true);
        }
        switch (m_dice.weighted({35, 8, 30, 8, 5, 4, 5, 6})) {
        case 0: {
            // Over what the box holds (all of it chosen first) or added to it; a user held in a
            // window types plain numbers over what stops him.
            const QString text = m_stuck ? plainNumber(m_dice) : typedText(m_dice);
            const QString typing = QStringLiteral("type %1 %2").arg(target, scenario::quoted(text));
            // Ctrl+A first makes the typing replace the box's text; a stuck run always does this,
            // so a plain number replaces what holds it.
            if (m_stuck || m_dice.percent(50))
                return lines({QStringLiteral("key %1 Ctrl+A").arg(target), typing}, form, true);
            return line(typing, form, true);
        }
        case 7:
            // A box that takes no input method gets a click instead of a commit.
            if (!takesInputMethod(widget))
                return line("click " + target, form);
            return line(
                QStringLiteral("commit %1 %2").arg(target, scenario::quoted(committedText(m_dice))),
                form, true);
        case 1: {
            // A name of a file placed in the home folder, bare or as a full path.
            const QString name = m_dice.pick(m_sandbox->fileNames());
            const QString text = m_dice.percent(50) ? name : QStringLiteral("$HOME/") + name;
            return lines({QStringLiteral("key %1 Ctrl+A").arg(target),
                          QStringLiteral("type %1 %2").arg(target, scenario::quoted(text + '\n'))},
                         form, true);
        }
        case 2:
            return keysSafe ? line(key, form, true) : line("click " + target, form);
        case 3:
            return line("click " + target, form);
        case 4:
            return line("dblclick " + target, form);
        case 5:
            return line("rclick " + target, form);
        default:
            return line("hover " + target, form);
        }
    case ControlKind::Combo:
    case ControlKind::List: {
        const QList<int> rows = sandboxRows(widget, *m_sandbox);
        // Weights: select a row 40 and double-click a row 20, both only with sandbox rows and the
        // latter only for lists; key 20 when safe; click 15; right-click 3.
        switch (m_dice.weighted({rows.isEmpty() ? 0 : 40,
                                 rows.isEmpty() || control.kind == ControlKind::Combo ? 0 : 20,
                                 keysSafe ? 20 : 0, 15, 3})) {
        case 0: {
            // One selection in five extends the selection with shift or ctrl.
            const QString extension =
                m_dice.percent(80) ? QString() : m_dice.pick(QList<QString>{" shift", " ctrl"});
            return line(
                QStringLiteral("select %1 %2%3").arg(target).arg(m_dice.pick(rows)).arg(extension),
                form);
        }
        case 1:
            return line(QStringLiteral("dblclick %1 %2").arg(target).arg(m_dice.pick(rows)), form);
        case 2:
            return line(key, form, true);
        case 3:
            return line("click " + target, form);
        default:
            return line("rclick " + target, form);
        }
    }
    case ControlKind::Label:
        return line("click " + target, form);
    case ControlKind::Surface:
    default: {
        // The place is picked once, so press and release land together: a click, not a drag.
        const QString at = somewhereIn(m_dice, widget);
        switch (m_dice.weighted({55, 20, 8, 7, 10})) {
        case 0:
            return lines({QStringLiteral("mouse %1 press %2").arg(target, at),
                          QStringLiteral("mouse %1 release %2").arg(target, at)},
                         form);
        case 1:
            return line(QStringLiteral("mouse %1 move %2").arg(target, at), form);
        case 2:
            return lines({QStringLiteral("mouse %1 press %2 right").arg(target, at),
                          QStringLiteral("mouse %1 release %2 right").arg(target, at)},
                         form);
        case 3:
            return line("dblclick " + target, form);
        default:
            return keysSafe ? line(key, form, true) : line("hover " + target, form);
        }
    }
    }
}

Action ActionPicker::onWindow(scenario::Program &program, const QString &form)
{
    QWidget *window = program.windows().loadedForm(form);
    const QList<QStringList> menus = menuPaths(window);
    // Only a window with a close box in its frame can be closed by a user.
    const Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint Qt gives the frame its usual buttons; with it, only the
    // close-button hint shows a close box.
    const bool closeBox =
        !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
    // Weights: menu 60 when the window has menus, resize 20, close 15 when it has a close box,
    // hover 5.
    switch (m_dice.weighted({menus.isEmpty() ? 0 : 60, 20, closeBox ? 15 : 0, 5})) {
    case 0:
        return menuAction(program, form);
    case 1: {
        // Any size a user could drag a frame to, from nearly nothing to more than a screen.
        const bool extreme = m_dice.percent(20);
        // One resize in five takes a size from a short list of extremes; the rest fall within an
        // ordinary range.
        const int width =
            extreme ? m_dice.pick(QList<int>{15, 150, 30000}) : m_dice.between(1500, 15000);
        const int height =
            extreme ? m_dice.pick(QList<int>{15, 150, 25000}) : m_dice.between(1500, 12000);
        return line(QStringLiteral("resize %1 %2 %3").arg(form).arg(width).arg(height), form);
    }
    case 2:
        return line("close " + form, form);
    default:
        return line("hover " + form, form);
    }
}

Action ActionPicker::menuAction(scenario::Program &program, const QString &form)
{
    const QList<QStringList> menus = menuPaths(program.windows().loadedForm(form));
    QList<int> weights;
    for (const QStringList &path : menus) {
        const QString item = form + ' ' + path.join('>');
        // The key, such as "Form1 File>Open", is the same one m_tried and m_ending use: untried
        // 40, tried 5, one that ended the program 1.
        weights.append(m_ending.contains(item) ? 1 : m_tried.value(item) == 0 ? 40 : 5);
    }
    // Callers reach here only when the window has menu paths, so index 0 exists.
    const QStringList &captions = menus[std::max(0, m_dice.weighted(weights))];
    QString menuLine = "menu " + form;
    for (const QString &caption : captions)
        menuLine += ' ' + scenario::quoted(caption);
    m_lastTarget = form + ' ' + captions.join('>');
    ++m_tried[m_lastTarget];
    return line(menuLine, form);
}

void ActionPicker::programEnded()
{
    // After an action on no control, the empty string is what gets inserted, and it matches no
    // control.
    m_ending.insert(m_lastTarget);
}

Action ActionPicker::clipboardAction(scenario::Program &program, bool paste)
{
    Action action;
    const int kind = m_dice.weighted({70, 15, 15});
    // A picture from the sandbox only when it holds readable ones; otherwise the text goes on the
    // clipboard.
    if (kind == 0 || (kind == 1 && m_sandbox->readablePictures().isEmpty())) {
        action = line("clipboard " + scenario::quoted(clipboardText(m_dice)));
    } else if (kind == 1) {
        action = line("clipboard image " + m_dice.pick(m_sandbox->readablePictures()));
    } else {
        action = line(madeUpPicture(m_dice));
    }
    if (!paste)
        return action;
    // Then Ctrl+V on a box of a window shown, or on any control.
    const QString form = m_dice.pick(usableForms(program));
    QList<Control> targets;
    for (const Control &control : controlsOf(program, form)) {
        // Text boxes are always candidates and other controls one time in seven or so (15
        // percent), among those that take keys safely.
        if (takesKeysSafely(control.widget, *m_sandbox) &&
            (control.kind == ControlKind::TextBox || m_dice.percent(15)))
            targets.append(control);
    }
    if (targets.isEmpty())
        return action;
    // The paste reaches a box, so the action names its window and sets keys.
    action.lines.append(QStringLiteral("key %1 Ctrl+V").arg(m_dice.pick(targets).target()));
    action.form = form;
    action.keys = true;
    return action;
}

Action ActionPicker::onPopup(QWidget *popup)
{
    QComboBox *combo = nullptr;
    // The drop-down list of a combo box sits below the combo in the parent chain, so the walk up
    // finds it.
    for (QWidget *up = popup->parentWidget(); up && !combo; up = up->parentWidget())
        combo = qobject_cast<QComboBox *>(up);
    // A context menu's Paste or Delete changes its box: its window's boxes count as entered.
    QString form;
    if (QWidget *owner = popup->parentWidget())
        form = owner->window()->objectName();
    // Three times in four, a combo's open list gets a row that stays in the sandbox.
    if (combo && m_dice.percent(75)) {
        const QList<int> rows = sandboxRows(combo, *m_sandbox);
        if (!rows.isEmpty())
            return line(QStringLiteral("popup row %1").arg(m_dice.pick(rows)), form, true);
    }
    auto *menu = qobject_cast<QMenu *>(popup);
    QList<QAction *> items;
    // Menu items are gathered only for a menu that no combo box owns.
    if (menu && !combo) {
        for (QAction *item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible() && item->isEnabled())
                items.append(item);
        }
    }
    if (!items.isEmpty() && m_dice.percent(70)) {
        // Ampersands of shortcut letters are removed, as in the menu paths.
        const QString caption = m_dice.pick(items)->text().remove('&');
        return line(QStringLiteral("popup item %1").arg(scenario::quoted(caption)), form, true);
    }
    // Otherwise Esc closes the popup.
    return line(QStringLiteral("popup key Esc"), form, true);
}

}  // namespace soak
