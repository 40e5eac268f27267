// The actions of the scenario language: what a user does with the mouse and the keyboard, the
// passing of time, and the fixtures a scenario prepares (files, the clipboard, state fields).

#include "gui/ui/twips.h"
#include "program.h"
#include "state_fields.h"
#include "steps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace scenario {

namespace {

// The control named by the first word, or the problem.
QWidget *targetWidget(Program &program, const Arguments &args, Outcome &problem)
{
    const std::optional<Target> target = parseTarget(args.value(0).text);
    if (!target) {
        problem =
            Problem{"line", "a window or control like Form1.Text1(3)", quoted(args.value(0).text)};
        return nullptr;
    }
    return program.widget(*target, problem);
}

// A click lands where a user's would: in the middle of the control.
Outcome mouseClick(Program &program, const Arguments &args, Qt::MouseButton button, bool twice)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    if (twice)
        QTest::mouseDClick(widget, button);
    else
        QTest::mouseClick(widget, button);
    return std::nullopt;
}

Outcome click(Program &program, const Arguments &args)
{
    return mouseClick(program, args, Qt::LeftButton, false);
}

int findRow(QWidget *widget, const Token &token);

// "dblclick W.C" in the middle of the control; "dblclick W.C ITEM" on an item of a list.
Outcome doubleClick(Program &program, const Arguments &args)
{
    if (args.size() < 2)
        return mouseClick(program, args, Qt::LeftButton, true);
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (!view || !view->model())
        return Problem{args.value(0).text, "a list",
                       QStringLiteral("a %1").arg(widget->metaObject()->className())};
    const int row = findRow(widget, args.value(1));
    const int count = view->model()->rowCount(view->rootIndex());
    if (row < 0 || row >= count)
        return Problem{args.value(0).text, "an item " + quoted(args.value(1).text),
                       QStringLiteral("%1 items").arg(count)};
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // A user's double click: a click, then the second press that makes it a double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return std::nullopt;
}

Outcome rightClick(Program &program, const Arguments &args)
{
    return mouseClick(program, args, Qt::RightButton, false);
}

Outcome hover(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (widget) {
        const QPoint centre = widget->rect().center();
        QTest::mouseMove(widget, centre);
        // The offscreen platform hands a pointer move to the first window under it, which need
        // not be the one in front; the control is told directly as well.
        QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    return problem;
}

// Gives the control the keyboard as a user's click on it would: its window becomes the active
// window, so that focus changes inside it reach the controls as focus-in and focus-out events,
// and the control takes the focus (or hands it to its focus proxy, as a combo box's line edit
// hands it to the box).
void giveKeyboard(QWidget *widget)
{
    QWidget *window = widget->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus(Qt::MouseFocusReason);
}

// One key pressed and released as a user's key arrives: at the active window, through the
// application's shortcuts and event filters, to the widget that holds the focus. Tab and
// Shift+Tab move the focus along the window's focus chain as they do for a user.
void pressKey(QWidget *control, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        window = control->window()->windowHandle();
    if (!window)
        return;
    // The press may close the window (Esc, Enter on a last box); the release then goes nowhere.
    const QPointer<QWindow> pressedIn(window);
    QTest::sendKeyEvent(QTest::Press, window, key, text, modifiers);
    if (pressedIn)
        QTest::sendKeyEvent(QTest::Release, window, key, text, modifiers);
}

// A hidden control takes no keys: a user could not type into it.
Outcome keyboardTarget(Program &program, const Arguments &args, QWidget *&widget)
{
    Outcome problem;
    widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    if (!widget->isVisible())
        return Problem{args.value(0).text, "a control shown, to take keys", "it is hidden"};
    giveKeyboard(widget);
    return std::nullopt;
}

// Every character as a key press and release carrying its text, so that key handlers and
// input checks of the box run as they do for a user; line ends are the Return key.
Outcome type(Program &program, const Arguments &args)
{
    QWidget *widget = nullptr;
    if (Outcome problem = keyboardTarget(program, args, widget))
        return problem;
    const QString text = args.value(1).text;
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint == '\r')
            continue;
        if (codePoint == '\n') {
            pressKey(widget, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
            continue;
        }
        if (codePoint == '\t') {
            pressKey(widget, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
            continue;
        }
        const QString character = QString::fromUcs4(&codePoint, 1);
        const auto key = codePoint < 0x7F
                             ? static_cast<Qt::Key>(QChar(codePoint).toUpper().unicode())
                             : Qt::Key_unknown;
        pressKey(widget, key, character, Qt::NoModifier);
    }
    return std::nullopt;
}

// The whole text handed to the control at once through the input method, as a Japanese input
// method commits a converted phrase: no key events, one change of the text. Long texts arrive so
// too (a text box lays out its whole text again after every key).
Outcome commit(Program &program, const Arguments &args)
{
    QWidget *widget = nullptr;
    if (Outcome problem = keyboardTarget(program, args, widget))
        return problem;
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    if (!receiver->testAttribute(Qt::WA_InputMethodEnabled))
        return Problem{args.value(0).text, "a control that takes the input method's text",
                       QStringLiteral("a %1").arg(receiver->metaObject()->className())};
    QInputMethodEvent event;
    event.setCommitString(args.value(1).text);
    QCoreApplication::sendEvent(receiver, &event);
    return std::nullopt;
}

// "Enter", "Esc", "Shift+Enter", "Ctrl+A", "Up", "F5": Qt's portable key names, with Enter as
// the main keyboard's Return and Esc as Escape.
std::optional<QKeyCombination> parseKey(QString name)
{
    name.replace(QStringLiteral("Enter"), QStringLiteral("Return"));
    if (name == "Esc" || name.endsWith("+Esc"))
        name += QStringLiteral("ape");
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0];
}

// The text a key carries, as a keyboard gives it: Return a CR, Tab a tab, a letter or digit
// itself (with Shift, a capital), and nothing for the others or with Ctrl or Alt.
QString keyText(QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const int key = combination.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Tab)
        return QStringLiteral("\t");
    if (key == Qt::Key_Escape)
        return QString(QChar(0x1B));
    if (key == Qt::Key_Space || (key > Qt::Key_Space && key < 0x7F)) {
        const QChar character(key);
        return (modifiers & Qt::ShiftModifier) ? QString(character) : QString(character.toLower());
    }
    return {};
}

Outcome key(Program &program, const Arguments &args)
{
    const std::optional<QKeyCombination> combination = parseKey(args.value(1).text);
    if (!combination)
        return Problem{"line", "a key like Enter, Esc, Shift+Enter, Up, Ctrl+A",
                       quoted(args.value(1).text)};
    QWidget *widget = nullptr;
    if (Outcome problem = keyboardTarget(program, args, widget))
        return problem;
    pressKey(widget, combination->key(), keyText(*combination), combination->keyboardModifiers());
    return std::nullopt;
}

// The row of a list or combo box: a quoted text or a bare word is an item's text, a bare
// number its index.
int findRow(QWidget *widget, const Token &token)
{
    bool isNumber = false;
    const int number = token.text.toInt(&isNumber);
    if (isNumber && !token.quoted)
        return number;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->findText(token.text, Qt::MatchExactly);
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                             token.text, 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

Outcome select(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    const QString subject = args.value(0).text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const QString extension = args.value(2).text.toLower();
    if (extension == "shift")
        modifiers = Qt::ShiftModifier;
    else if (extension == "ctrl")
        modifiers = Qt::ControlModifier;
    else if (args.size() > 2)
        return Problem{"line", "shift or ctrl after the item", quoted(args.value(2).text)};

    auto *combo = qobject_cast<QComboBox *>(widget);
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (!combo && !(view && view->model()))
        return Problem{subject, "a list or combo box",
                       QStringLiteral("a %1").arg(widget->metaObject()->className())};
    const int row = findRow(widget, args.value(1));
    const int count = combo ? combo->count() : view->model()->rowCount(view->rootIndex());
    if (row < 0 || row >= count)
        return Problem{subject, "an item " + quoted(args.value(1).text),
                       QStringLiteral("%1 items").arg(count)};
    if (combo) {
        // What choosing from the drop-down list does.
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        emit combo->textActivated(combo->itemText(row));
        return std::nullopt;
    }
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                      view->visualRect(index).center());
    return std::nullopt;
}

Outcome check(Program &program, const Arguments &args)
{
    const std::optional<bool> wanted = parseSwitch(args.value(1).text);
    if (!wanted)
        return Problem{"line", "on or off", quoted(args.value(1).text)};
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || !button->isCheckable())
        return Problem{args.value(0).text, "a control that can be ticked",
                       QStringLiteral("a %1").arg(widget->metaObject()->className())};
    if (button->isChecked() != *wanted)
        QTest::mouseClick(button, Qt::LeftButton);
    Program::settle();
    if (button->isChecked() != *wanted)
        return Problem{args.value(0).text + " after a click", *wanted ? "on" : "off",
                       button->isEnabled() ? (*wanted ? "off" : "on")
                                           : QStringLiteral("unchanged: the control is disabled")};
    return std::nullopt;
}

QString plainCaption(QString caption)
{
    return caption.remove('&');
}

Outcome menu(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *window = program.window(args.value(0).text, problem);
    if (!window)
        return problem;
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar)
        return Problem{args.value(0).text, "a menu bar", "none"};
    QList<QAction *> actions = bar->actions();
    QString path = args.value(0).text;
    for (qsizetype at = 1; at < args.size(); ++at) {
        const QString caption = args[at].text;
        path += " > " + caption;
        QAction *found = nullptr;
        for (QAction *action : actions) {
            if (plainCaption(action->text()) == caption)
                found = action;
        }
        if (!found)
            return Problem{path, "a menu item " + quoted(caption), "none"};
        if (!found->isEnabled())
            return Problem{path, "an enabled menu item", "it is disabled"};
        if (at + 1 == args.size()) {
            found->trigger();
            return std::nullopt;
        }
        if (!found->menu())
            return Problem{path, "a menu", "a menu item without items"};
        actions = found->menu()->actions();
    }
    return std::nullopt;
}

// A place inside a control from two words of twips, or the problem.
std::optional<QPoint> twipsPoint(const Token &x, const Token &y, Outcome &problem)
{
    bool xOk = false;
    bool yOk = false;
    const QPoint at(gui::ui::toPixels(x.text.toInt(&xOk)), gui::ui::toPixels(y.text.toInt(&yOk)));
    if (!xOk || !yOk) {
        problem = Problem{"line", "x and y in twips", quoted(x.text + ' ' + y.text)};
        return std::nullopt;
    }
    return at;
}

// Modifier words after a pointer action: ctrl, shift, alt.
std::optional<Qt::KeyboardModifiers> modifierWords(const Arguments &args, qsizetype from,
                                                   Outcome &problem)
{
    Qt::KeyboardModifiers modifiers;
    for (qsizetype at = from; at < args.size(); ++at) {
        const QString word = args[at].text;
        if (word == "ctrl")
            modifiers |= Qt::ControlModifier;
        else if (word == "shift")
            modifiers |= Qt::ShiftModifier;
        else if (word == "alt")
            modifiers |= Qt::AltModifier;
        else {
            problem = Problem{"line", "ctrl, shift or alt", quoted(word)};
            return std::nullopt;
        }
    }
    return modifiers;
}

Outcome mouse(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    const std::optional<QPoint> at = twipsPoint(args.value(2), args.value(3), problem);
    if (!at)
        return problem;
    const QString buttonName = args.size() > 4 ? args[4].text : QStringLiteral("left");
    const Qt::MouseButton button = buttonName == "left"     ? Qt::LeftButton
                                   : buttonName == "right"  ? Qt::RightButton
                                   : buttonName == "middle" ? Qt::MiddleButton
                                                            : Qt::NoButton;
    if (button == Qt::NoButton)
        return Problem{"line", "left, right or middle", quoted(buttonName)};
    const std::optional<Qt::KeyboardModifiers> modifiers = modifierWords(args, 5, problem);
    if (!modifiers)
        return problem;
    const QString motion = args.value(1).text;
    if (motion == "press")
        QTest::mousePress(widget, button, *modifiers, *at);
    else if (motion == "release")
        QTest::mouseRelease(widget, button, *modifiers, *at);
    else if (motion == "move")
        QTest::mouseMove(widget, *at);
    else
        return Problem{"line", "press, move or release", quoted(motion)};
    return std::nullopt;
}

// The left button pressed at one place, the pointer moved to another in a few steps with the
// button held, and let go there.
Outcome drag(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    const std::optional<QPoint> from = twipsPoint(args.value(1), args.value(2), problem);
    const std::optional<QPoint> to =
        from ? twipsPoint(args.value(3), args.value(4), problem) : std::nullopt;
    if (!from || !to)
        return problem;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, *from);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = *from + (*to - *from) * step / kSteps;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, *to);
    return std::nullopt;
}

// The wheel turned NOTCHES notches (negative: towards the user) with the pointer at X, Y twips
// inside the control, with modifiers held. A control that does not take it hands it to its
// parents, as the system does.
Outcome wheel(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *widget = targetWidget(program, args, problem);
    if (!widget)
        return problem;
    const std::optional<QPoint> at = twipsPoint(args.value(1), args.value(2), problem);
    if (!at)
        return problem;
    bool notchesOk = false;
    const double notches = args.value(3).text.toDouble(&notchesOk);
    if (!notchesOk)
        return Problem{"line", "a number of notches", quoted(args.value(3).text)};
    const std::optional<Qt::KeyboardModifiers> modifiers = modifierWords(args, 4, problem);
    if (!modifiers)
        return problem;
    // Qt hands a wheel event on to the parents only when the system sent it; here the runner
    // does it.
    for (QWidget *receiver = widget; receiver; receiver = receiver->parentWidget()) {
        const QPointF inReceiver = widget->mapTo(receiver, QPointF(*at));
        QWheelEvent event(inReceiver, receiver->mapToGlobal(inReceiver), QPoint(),
                          QPoint(0, int(std::lround(notches * 120))), Qt::NoButton, *modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &event);
        if (event.isAccepted() || receiver->isWindow())
            break;
    }
    return std::nullopt;
}

// Closes the window through its frame, as its close box would.
Outcome close(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *window = program.window(args.value(0).text, problem);
    if (window)
        window->close();
    return problem;
}

// Drags the window's frame to WIDTH x HEIGHT twips, as a user resizes it; a window of a fixed
// size stays as it is.
Outcome resize(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *window = program.window(args.value(0).text, problem);
    if (!window)
        return problem;
    bool widthOk = false;
    bool heightOk = false;
    const int width = args.value(1).text.toInt(&widthOk);
    const int height = args.value(2).text.toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return Problem{"line", "a width and a height in twips",
                       quoted(args.value(1).text + ' ' + args.value(2).text)};
    window->resize(gui::ui::toPixels(width), gui::ui::toPixels(height));
    return std::nullopt;
}

// Shows a window at its own position slot as another window hands over to it, for windows whose
// opener is not built yet.
Outcome open(Program &program, const Arguments &args)
{
    const QString name = args.value(0).text;
    if (program.ended())
        return Problem{name, "the program running", "the program has ended"};
    if (!program.windows().isRegistered(name))
        return Problem{name, "a window of the program", "no window named " + name};
    if (QWidget *window = program.windows().showForm(name))
        (void)QTest::qWaitForWindowExposed(window, 1000);
    return std::nullopt;
}

Outcome advance(Program &program, const Arguments &args)
{
    bool ok = false;
    const double seconds = args.value(0).text.toDouble(&ok);
    if (!ok || seconds < 0 || !std::isfinite(seconds))
        return Problem{"line", "a number of seconds", quoted(args.value(0).text)};
    program.windows().clock().advance(std::llround(seconds * 1000.0));
    return std::nullopt;
}

Outcome set(Program &program, const Arguments &args)
{
    const FieldAccess access = writeField(program.state(), args.value(0).text.toStdString(),
                                          args.value(1).text.toStdString());
    if (!access.ok)
        return Problem{"set " + args.value(0).text,
                       "a field that takes " + quoted(args.value(1).text),
                       QString::fromStdString(access.error)};
    return std::nullopt;
}

Outcome file(Program &program, const Arguments &args)
{
    const QString path = program.homePath(args.value(0).text);
    QDir().mkpath(QFileInfo(path).path());
    QFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(args.value(1).text.toUtf8()) < 0)
        return Problem{"file " + args.value(0).text, "a file written", output.errorString()};
    return std::nullopt;
}

// A file grown to SIZE bytes (a count, or with K, M or G: 40G) as `truncate -s` grows one: what
// it held stays, and the rest reads as zero bytes that take no disk. A file far bigger than
// memory costs the test nothing.
Outcome sparse(Program &program, const Arguments &args)
{
    QString size = args.value(1).text;
    qint64 unit = 1;
    if (size.endsWith('K') || size.endsWith('M') || size.endsWith('G')) {
        unit = qint64{1} << (size.endsWith('K') ? 10 : size.endsWith('M') ? 20 : 30);
        size.chop(1);
    }
    bool number = false;
    const qint64 bytes = size.toLongLong(&number) * unit;
    if (!number || bytes < 0)
        return Problem{"sparse " + args.value(0).text, "a size such as 40G", args.value(1).text};
    const QString path = program.homePath(args.value(0).text);
    QDir().mkpath(QFileInfo(path).path());
    QFile output(path);
    if (!output.open(QIODevice::ReadWrite) || !output.resize(bytes))
        return Problem{"sparse " + args.value(0).text, "a file of " + args.value(1).text,
                       output.errorString()};
    return std::nullopt;
}

// A fixture kept beside the scenario file (a real picture, say) copied into the home folder.
Outcome copy(Program &program, const Arguments &args)
{
    const QString source = program.scenarioPath(args.value(0).text);
    const QString target = program.homePath(args.value(1).text);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QFile fixture(source);
    if (!fixture.copy(target))
        return Problem{"copy " + args.value(0).text, "a copy in " + args.value(1).text,
                       fixture.errorString()};
    return std::nullopt;
}

// "clipboard drawing WIDTH HEIGHT "#rrggbb" opaque|alpha "X1 Y1 X2 Y2 ..."": a picture made on
// the spot, as another program puts one on the clipboard: filled with the colour (quoted, or a
// colour name), with a line of the painter's own pen between each two points.
Outcome clipboardDrawing(const Arguments &args)
{
    const QString usage =
        QStringLiteral("clipboard drawing WIDTH HEIGHT COLOUR opaque|alpha \"X1 Y1 X2 Y2 ...\"");
    if (args.size() != 6)
        return Problem{"line", usage, QStringLiteral("%1 words").arg(args.size())};
    bool widthOk = false;
    bool heightOk = false;
    const QSize size(args[1].text.toInt(&widthOk), args[2].text.toInt(&heightOk));
    const QColor colour = QColor::fromString(args[3].text);
    const QString kind = args[4].text;
    const QStringList ends = args[5].text.split(' ', Qt::SkipEmptyParts);
    QList<int> numbers;
    for (const QString &end : ends) {
        bool ok = false;
        numbers.append(end.toInt(&ok));
        if (!ok)
            numbers.clear();
    }
    if (!widthOk || !heightOk || size.isEmpty() || size.width() > 20000 || size.height() > 20000 ||
        !colour.isValid() || (kind != "opaque" && kind != "alpha") ||
        numbers.size() != ends.size() || numbers.size() % 4 != 0)
        return Problem{
            "line", usage,
            quoted(QStringList{args[1].text, args[2].text, args[3].text, kind, args[5].text}.join(
                ' '))};
    QImage image(size, kind == "alpha" ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    for (qsizetype at = 0; at + 3 < numbers.size(); at += 4)
        painter.drawLine(numbers[at], numbers[at + 1], numbers[at + 2], numbers[at + 3]);
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
    return std::nullopt;
}

Outcome clipboard(Program &program, const Arguments &args)
{
    QClipboard *board = QGuiApplication::clipboard();
    if (!args.isEmpty() && args[0].text == "drawing" && !args[0].quoted)
        return clipboardDrawing(args);
    if (args.size() == 2 && args[0].text == "image" && !args[0].quoted) {
        const QImage image(program.homePath(args[1].text));
        if (image.isNull())
            return Problem{"clipboard image " + args[1].text, "a picture file", "none readable"};
        board->setImage(image);
        return std::nullopt;
    }
    if (args.size() != 1)
        return Problem{"line", "clipboard \"text\" or clipboard image PATH",
                       QStringLiteral("%1 words").arg(args.size())};
    board->setText(args[0].text);
    return std::nullopt;
}

// The pop-up that is open now (a drop-down list, a context menu), or the problem.
QWidget *openPopup(Outcome &problem)
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        problem = Problem{"popup", "an open drop-down list or menu", "none"};
    return popup;
}

// "popup row N": the row of the open drop-down list chosen as a user does with the keyboard,
// the row made current, then Return (a click so soon after the list opened is taken for the end
// of the click that opened it). "popup item "caption"": a click on the item of the open menu.
// "popup key KEY": one key to the open pop-up, Esc closing it.
Outcome popup(Program &, const Arguments &args)
{
    Outcome problem;
    QWidget *open = openPopup(problem);
    if (!open)
        return problem;
    const QString how = args.value(0).text;
    const Token &what = args.value(1);
    if (how == "row") {
        QComboBox *combo = nullptr;
        for (QWidget *up = open->parentWidget(); up && !combo; up = up->parentWidget())
            combo = qobject_cast<QComboBox *>(up);
        if (!combo)
            return Problem{"popup", "a drop-down list", open->metaObject()->className()};
        bool ok = false;
        const int row = what.text.toInt(&ok);
        if (!ok || row < 0 || row >= combo->count())
            return Problem{"popup row " + what.text, "a row of the list",
                           QStringLiteral("%1 rows").arg(combo->count())};
        QAbstractItemView *view = combo->view();
        view->setCurrentIndex(view->model()->index(row, combo->modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
        return std::nullopt;
    }
    if (how == "item") {
        auto *shown = qobject_cast<QMenu *>(open);
        if (!shown)
            return Problem{"popup", "a menu", open->metaObject()->className()};
        for (QAction *item : shown->actions()) {
            if (!item->isSeparator() && item->isVisible() && item->isEnabled() &&
                plainCaption(item->text()) == what.text) {
                QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier,
                                  shown->actionGeometry(item).center());
                return std::nullopt;
            }
        }
        return Problem{"popup item", "an enabled item " + quoted(what.text), "none"};
    }
    if (how == "key") {
        const std::optional<QKeyCombination> combination = parseKey(what.text);
        if (!combination)
            return Problem{"line", "a key like Enter, Esc, Down", quoted(what.text)};
        QTest::keyClick(open, combination->key(), combination->keyboardModifiers());
        return std::nullopt;
    }
    return Problem{"line", "popup row N | popup item \"caption\" | popup key KEY", quoted(how)};
}

// Ends the program and prepares a fresh one, as a user who quits and starts it again.
Outcome restart(Program &program, const Arguments &)
{
    program.restart();
    return std::nullopt;
}

// A picture of the window as it is shown, written as a PNG file for people to look at (the
// README's pictures are made so). An absolute FILE is taken as it stands; a relative one inside
// the folder ZALEN_SCREENSHOTS names when the runner was started with it, otherwise inside the
// home folder, where it goes with the scenario.
Outcome screenshot(Program &program, const Arguments &args)
{
    Outcome problem;
    QWidget *window = program.window(args.value(0).text, problem);
    if (!window)
        return problem;
    if (!window->isVisible())
        return Problem{args.value(0).text, "a window shown, to take its picture", "it is hidden"};
    const QString file = args.value(1).text;
    const QString folder = qEnvironmentVariableIsSet("ZALEN_SCREENSHOTS")
                               ? qEnvironmentVariable("ZALEN_SCREENSHOTS")
                               : program.homeFolder();
    const QString path = QDir(folder).absoluteFilePath(file);
    QDir().mkpath(QFileInfo(path).path());
    if (!window->grab().save(path, "PNG"))
        return Problem{"screenshot " + file, "a PNG file written to " + path,
                       "it could not be written"};
    return std::nullopt;
}

}  // namespace

const QHash<QString, Step> &actionSteps()
{
    static const QHash<QString, Step> steps = {
        {"click", {click, "click W.C", 1, 1}},
        {"dblclick", {doubleClick, "dblclick W.C [ITEM]", 1, 2}},
        {"rclick", {rightClick, "rclick W.C", 1, 1}},
        {"hover", {hover, "hover W.C", 1, 1}},
        {"type", {type, "type W.C \"text\"", 2, 2}},
        {"commit", {commit, "commit W.C \"text\"", 2, 2}},
        {"key", {key, "key W.C KEY", 2, 2}},
        {"select", {select, "select W.C ITEM-OR-INDEX [shift|ctrl]", 2, 3}},
        {"check", {check, "check W.C on|off", 2, 2}},
        {"menu", {menu, "menu W \"caption\" [\"caption\"...]", 2, 99}},
        {"mouse",
         {mouse, "mouse W.C press|move|release X Y [left|right|middle] [ctrl|shift|alt]...", 4, 8}},
        {"drag", {drag, "drag W.C X1 Y1 X2 Y2", 5, 5}},
        {"wheel", {wheel, "wheel W.C X Y NOTCHES [ctrl|shift|alt]...", 4, 7}},
        {"close", {close, "close W", 1, 1}},
        {"resize", {resize, "resize W WIDTH HEIGHT", 3, 3}},
        {"open", {open, "open W [SLOT]", 1, 2}},
        {"advance", {advance, "advance SECONDS", 1, 1}},
        {"set", {set, "set FIELD VALUE", 2, 2}},
        {"file", {file, "file PATH \"content\"", 2, 2, true}},
        {"copy", {copy, "copy FIXTURE PATH", 2, 2, true}},
        {"sparse", {sparse, "sparse PATH SIZE", 2, 2, true}},
        {"clipboard",
         {clipboard,
          "clipboard \"text\" | clipboard image PATH | clipboard drawing W H COLOUR opaque|alpha "
          "\"X1 Y1 X2 Y2 ...\"",
          1, 6, true}},
        {"popup", {popup, "popup row N | popup item \"caption\" | popup key KEY", 2, 2}},
        {"restart", {restart, "restart", 0, 0, true}},
        {"screenshot", {screenshot, "screenshot W FILE.png", 2, 2}},
    };
    return steps;
}

}  // namespace scenario
