// The expectations of the scenario language: what a window or control shows, which windows are
// shown, the shared state, the files the program wrote and the clipboard.

#include "control_properties.h"
#include "gui/ui/twips.h"
#include "program.h"
#include "state_fields.h"
#include "steps.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

namespace scenario {

namespace {

// expect W.C PROPERTY [N] VALUE
Outcome expectControl(Program &program, const Arguments &args)
{
    // args.value returns an empty default past the end, so the target and property checks can run
    // before the word count is checked.
    const std::optional<Target> target = parseTarget(args.value(0).text);
    if (!target)
        return Problem{"line", "a window or control like Form1.Text1(3)",
                       quoted(args.value(0).text)};
    const QString property = args.value(1).text;
    if (!isKnownProperty(property))
        return Problem{"line", "a property to expect", quoted(property)};
    int item = -1;
    qsizetype valueAt = 2;
    // The item form takes one more word: expect W.C item N VALUE has four words, the other forms
    // three. The index of the value moves to match.
    if (property == "item") {
        bool ok = false;
        item = args.value(2).text.toInt(&ok);
        if (!ok || args.size() != 4)
            return Problem{"line", "expect W.C item N VALUE", quoted(args.value(2).text)};
        valueAt = 3;
    } else if (args.size() != 3) {
        return Problem{"line", "expect W.C PROPERTY VALUE",
                       QStringLiteral("%1 words after expect").arg(args.size())};
    }
    // program.widget fills problem when it cannot supply the widget, and that Problem is returned
    // unchanged.
    Outcome problem;
    QWidget *widget = program.widget(*target, problem);
    if (!widget)
        return problem;
    // For items the subject ends in the item number as well, e.g. "item 2".
    QString subject = target->display() + ' ' + property;
    if (item >= 0)
        subject += ' ' + QString::number(item);
    // args[valueAt] is in range because the word count was checked above.
    return compareProperty(widget, subject, property, item, args[valueAt].text);
}

// expect-window W shown|hidden|enabled|disabled|absent
Outcome expectWindow(Program &program, const Arguments &args)
{
    const QString name = args.value(0).text;
    const QString wanted = args.value(1).text;
    static const QStringList kStates = {"shown", "hidden", "enabled", "disabled", "absent"};
    if (!kStates.contains(wanted))
        return Problem{"line", kStates.join('|'), quoted(wanted)};
    const QString subject = "window " + name;
    // Once the program has ended only absent passes, and the window name is no longer checked.
    if (program.ended())
        return wanted == "absent" ? Outcome() : Problem{subject, wanted, "the program has ended"};
    // An unregistered name fails even when absent is expected, so a misspelt window cannot pass as
    // absent.
    if (!program.windows().isRegistered(name))
        return Problem{subject, "a window of the program", "no window named " + name};
    QWidget *window = program.windows().loadedForm(name);
    // A registered window that is not loaded counts as absent.
    if (!window)
        return wanted == "absent" ? Outcome() : Problem{subject, wanted, "absent"};
    QString found;
    // A loaded window is found shown or hidden, never absent, so expecting absent fails here.
    if (wanted == "absent")
        found = window->isVisible() ? "shown" : "hidden";
    else if (wanted == "shown" || wanted == "hidden")
        found = window->isVisible() ? "shown" : "hidden";
    else
        found = window->isEnabled() ? "enabled" : "disabled";
    if (found == wanted)
        return std::nullopt;
    return Problem{subject, wanted, found};
}

Outcome expectState(Program &program, const Arguments &args)
{
    const QString name = args.value(0).text;
    // readField reports a failed lookup through ok and error; a found value comes back as text and
    // is compared exactly.
    const FieldAccess access = readField(program.state(), name.toStdString());
    if (!access.ok)
        return Problem{"state " + name, "a field of AppState",
                       QString::fromStdString(access.error)};
    const QString found = QString::fromStdString(access.value);
    if (found == args.value(1).text)
        return std::nullopt;
    return Problem{"state " + name, quoted(args.value(1).text), quoted(found)};
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    // A file that cannot be opened for reading is handled the same as no file.
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    return input.readAll();
}

Outcome expectFile(Program &program, const Arguments &args)
{
    const QString subject = "file " + args.value(0).text;
    // The path is resolved through program.homePath before it is read.
    const std::optional<QByteArray> bytes = fileBytes(program.homePath(args.value(0).text));
    // A bare word absent: the file must not exist.
    if (!args.value(1).quoted && args.value(1).text == "absent") {
        if (!bytes)
            return std::nullopt;
        return Problem{subject, "no such file", quoted(QString::fromUtf8(*bytes))};
    }
    if (!bytes)
        return Problem{subject, quoted(args.value(1).text), "no such file"};
    // Content is compared byte for byte with the UTF-8 encoding of the expected text, so line ends
    // and a final newline must match exactly.
    if (*bytes == args.value(1).text.toUtf8())
        return std::nullopt;
    return Problem{subject, quoted(args.value(1).text), quoted(QString::fromUtf8(*bytes))};
}

// Lines end at CR LF, a lone CR or a lone LF; a last line without an end counts too.
Outcome expectFileLines(Program &program, const Arguments &args)
{
    const QString subject = "file " + args.value(0).text + " lines";
    const std::optional<QByteArray> bytes = fileBytes(program.homePath(args.value(0).text));
    if (!bytes)
        return Problem{subject, args.value(1).text, "no such file"};
    QString text = QString::fromUtf8(*bytes);
    // CR LF must become LF before lone CRs are replaced, or each CR LF would count as two line
    // ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    qsizetype lines = text.count('\n');
    // A final line without an end still counts, e.g. "a\r\nb\rc" becomes "a\nb\nc": two ends plus
    // one gives 3. "a\n" gives 1, and an empty file gives 0.
    if (!text.isEmpty() && !text.endsWith('\n'))
        ++lines;
    if (QString::number(lines) == args.value(1).text)
        return std::nullopt;
    return Problem{subject, args.value(1).text, QString::number(lines)};
}

Outcome expectClipboard(Program &, const Arguments &args)
{
    // Only the clipboard's plain text is compared, and exactly.
    const QString found = QGuiApplication::clipboard()->text();
    if (found == args.value(0).text)
        return std::nullopt;
    return Problem{"clipboard", quoted(args.value(0).text), quoted(found)};
}

// The colour a person sees at X, Y twips inside a control, with whatever is drawn on it.
Outcome expectPixel(Program &program, const Arguments &args)
{
    const std::optional<Target> target = parseTarget(args.value(0).text);
    if (!target)
        return Problem{"line", "a window or control like Form1.Text1(3)",
                       quoted(args.value(0).text)};
    bool xOk = false;
    bool yOk = false;
    // X and Y are twips converted to logical pixels. A malformed number parses as 0, but its ok
    // flag rejects it below.
    const QPoint at(gui::ui::toPixels(args.value(1).text.toInt(&xOk)),
                    gui::ui::toPixels(args.value(2).text.toInt(&yOk)));
    const std::optional<QColor> wanted = parseColour(args.value(3).text);
    if (!xOk || !yOk || !wanted)
        return Problem{
            "line", "expect-pixel W.C X Y COLOUR",
            quoted(args.value(1).text + ' ' + args.value(2).text + ' ' + args.value(3).text)};
    Outcome problem;
    QWidget *widget = program.widget(*target, problem);
    if (!widget)
        return problem;
    const QString subject = QStringLiteral("%1 pixel %2 %3")
                                .arg(target->display(), args.value(1).text, args.value(2).text);
    // grab renders the widget with its children into a pixmap, so whatever is drawn over the
    // control counts too.
    const QImage shown = widget->grab().toImage();
    // The image is in device pixels, so the logical point is scaled by the ratio, e.g. (10, 5) at
    // ratio 2 reads (20, 10).
    const QPoint pixel = at * shown.devicePixelRatio();
    // This is checked before pixelColor so that no point outside the image is read; the message
    // gives the size in logical pixels.
    if (!shown.rect().contains(pixel))
        return Problem{subject, "a point inside the control",
                       QStringLiteral("a control of %1 x %2 pixels")
                           .arg(widget->width())
                           .arg(widget->height())};
    const QColor found = shown.pixelColor(pixel);
    if (found.rgb() != wanted->rgb())
        return Problem{subject, showColour(*wanted), showColour(found)};
    return std::nullopt;
}

}  // namespace

const QHash<QString, Step> &expectationSteps()
{
    // Built once, on the first call. Each verb maps to its handler and usage text, and the two
    // numbers match the word counts the handler takes, e.g. 3 to 4 for expect, whose item form
    // adds a word.
    static const QHash<QString, Step> steps = {
        {"expect", {expectControl, "expect W.C PROPERTY [N] VALUE", 3, 4}},
        {"expect-window",
         {expectWindow, "expect-window W shown|hidden|enabled|disabled|absent", 2, 2}},
        {"expect-state", {expectState, "expect-state FIELD VALUE", 2, 2}},
        {"expect-file", {expectFile, "expect-file PATH \"content\"|absent", 2, 2}},
        {"expect-file-lines", {expectFileLines, "expect-file-lines PATH N", 2, 2}},
        {"expect-clipboard", {expectClipboard, "expect-clipboard \"text\"", 1, 1}},
        {"expect-pixel", {expectPixel, "expect-pixel W.C X Y COLOUR", 4, 4}},
    };
    return steps;
}

Problem usageProblem(const QString &verb, const Step &step, const QString &found)
{
    Q_UNUSED(verb);
    // Reported against the line, with the step's usage text as the expected value.
    return Problem{"line", "usage: " + step.usage, found};
}

}  // namespace scenario
