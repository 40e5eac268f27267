#include "soak_run.h"

#include "gui/ui/file_chooser.h"
#include "gui/windows.h"
#include "program.h"
#include "scenario_runner.h"
#include "script_text.h"
#include "soak_actions.h"
#include "soak_controls.h"
#include "soak_crash_note.h"
#include "soak_entered_texts.h"
#include "soak_sandbox.h"
#include "soak_watchdog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

#include <cstdio>
#include <memory>
#include <utility>

namespace soak {

namespace {

// What the window's boxes that take typing show: the user put it there, key by key.
void recordBoxes(QWidget *window, EnteredTexts &texts)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->isReadOnly())
            texts.add(edit->text());
    }
    for (QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>()) {
        if (!edit->isReadOnly())
            texts.add(edit->toPlainText());
    }
    for (QTextEdit *edit : window->findChildren<QTextEdit *>()) {
        if (!edit->isReadOnly())
            texts.add(edit->toPlainText());
    }
}

// The picture window's file list, chosen from by a click or a double click on a file.
const QString kPictureFiles = QStringLiteral("Form22.File1");

bool choosesPicture(const QString &line)
{
    return line.startsWith("select " + kPictureFiles + ' ') ||
           line.startsWith("dblclick " + kPictureFiles + ' ');
}

QStringList inTableOrder(const QSet<QString> &forms)
{
    QStringList ordered;
    for (const gui::FormRow &row : gui::formTable()) {
        if (forms.contains(row.name))
            ordered.append(row.name);
    }
    return ordered;
}

// Every window of the program that is shown, if only for a moment inside one action (the
// progress window of a long fit opens and closes within the click that starts it).
// Each window reached for the first time is written into the crash note at once, so that a run
// that ends in a hang or a sanitizer's report still tells how far it came.
class ShownWindows final : public QObject
{
public:
    ShownWindows()
    {
        for (const gui::FormRow &row : gui::formTable())
            m_names.insert(QString::fromLatin1(row.name));
        noteReached({}, m_names.size());
        qApp->installEventFilter(this);
    }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    const QSet<QString> &seen() const { return m_seen; }
    // A control the run has chosen from, counted beside the windows for the ways on.
    void markChosen(const QString &control) { m_seen.insert(control); }
    // The windows reached for the first time since the last call.
    QStringList takeNew() { return std::exchange(m_new, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() &&
            m_names.contains(watched->objectName()) && !m_seen.contains(watched->objectName())) {
            m_seen.insert(watched->objectName());
            m_new.append(watched->objectName());
            noteReached(inTableOrder(m_seen), m_names.size());
        }
        return false;
    }

private:
    QSet<QString> m_names;
    QSet<QString> m_seen;
    QStringList m_new;
};

class Soak
{
public:
    Soak(const SoakOptions &options, SoakReport &report)
        : m_options(options), m_report(report), m_dice(options.seed),
          m_watchdog(std::chrono::seconds(options.watchdogSeconds), options.seed)
    {
        if (!options.logPath.isEmpty()) {
            m_log.setFileName(options.logPath);
            (void)m_log.open(QIODevice::WriteOnly | QIODevice::Truncate);
        }
    }

    void run();

private:
    void startProgram();
    // Runs the action's lines under the watchdog and times them.
    void act(int number, const Action &action);
    scenario::Outcome runLogged(const QString &line);
    void logReached();
    void logCheckpoint();
    void recordEntered(const Action &action);
    std::optional<QString> check(int number);
    std::optional<QString> outsideSandbox();
    void fail(int number, const QString &text, const QString &problem);
    void pinFailure();
    void log(const QString &text);

    const SoakOptions &m_options;
    SoakReport &m_report;
    Dice m_dice;
    Watchdog m_watchdog;
    QFile m_log;
    std::unique_ptr<scenario::Program> m_program;
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<ActionPicker> m_picker;
    EnteredTexts m_texts;
    QString m_clipboardSeen;
    ShownWindows m_reached;
    QStringList m_shownLogged;  // the windows shown at the last checkpoint of the log
    int m_countLogged = -1;     // the table's row count then
};

void Soak::startProgram()
{
    QGuiApplication::clipboard()->clear();
    m_texts = EnteredTexts();
    m_clipboardSeen.clear();
    m_shownLogged.clear();
    m_countLogged = -1;
    if (!m_program) {
        m_program = std::make_unique<scenario::Program>();
    } else {
        // The sandbox's folder goes with the program run; its files are placed again below.
        m_sandbox.reset();
        log(QStringLiteral("# The program starts afresh (run %1).").arg(m_report.programRuns + 1));
        (void)runLogged(QStringLiteral("restart"));
    }
    m_sandbox = std::make_unique<Sandbox>(m_program->homeFolder(), m_options.fixtureFolders);
    log(QStringLiteral("# Its home folder prepared so:"));
    for (const QString &line : m_sandbox->preparation())
        (void)runLogged(line);
    for (const QString &text : m_sandbox->dataTexts())
        m_texts.add(text);
    m_program->start();
    if (!m_picker)
        m_picker = std::make_unique<ActionPicker>(m_dice);
    m_picker->setSandbox(*m_sandbox);
    m_picker->setReached(m_reached.seen());
    ++m_report.programRuns;
}

void Soak::log(const QString &text)
{
    if (!m_log.isOpen())
        return;
    m_log.write((text + '\n').toUtf8());
    m_log.flush();
}

// The line is in the log before it runs, so that a run that dies in it leaves it there. A line
// the runner refuses (a control gone, a box that takes no keys) did nothing, and would stop a
// replay of the log: it is turned into a comment.
scenario::Outcome Soak::runLogged(const QString &line)
{
    const qint64 before = m_log.isOpen() ? m_log.pos() : 0;
    log(line);
    const scenario::Outcome problem = scenario::runLine(*m_program, line);
    if (!problem && choosesPicture(line)) {
        ++m_report.picturesChosen;
        m_reached.markChosen(kPictureFiles);
    }
    if (problem && m_log.isOpen()) {
        (void)m_log.resize(before);
        (void)m_log.seek(before);
        ++m_report.refusedLines;
        QString shown = line;
        if (shown.size() > 300)
            shown = shown.left(300) + QStringLiteral("...");
        log(QStringLiteral("# refused: %1\n#     %2: expected %3, found %4")
                .arg(shown.replace('\n', ' '), problem->subject, problem->expected,
                     problem->found.left(200)));
    } else if (problem) {
        ++m_report.refusedLines;
    }
    logReached();
    return problem;
}

// Each window reached, in the log and on the standard error at once: a sanitizer of its own
// library (UBSan beside ASan) may end the process without the crash note.
void Soak::logReached()
{
    for (const QString &form : m_reached.takeNew()) {
        const QString reached = QStringLiteral("reached %1 (%2 of %3 windows)")
                                    .arg(form)
                                    .arg(inTableOrder(m_reached.seen()).size())
                                    .arg(gui::formTable().size());
        log("# " + reached);
        std::fprintf(stderr, "soak: %s\n", qPrintable(reached));
    }
}

// What changed in the windows shown and the table's row count, as expectations: a replay of
// the log that goes otherwise than the run stops at the first action after which they differ.
// The soak runs them too, so that the run and its replay let the windows' events run alike.
void Soak::logCheckpoint()
{
    if (m_program->ended()) {
        m_shownLogged.clear();
        m_countLogged = -1;
        return;
    }
    QStringList expectations;
    const QStringList shown = shownForms(*m_program);
    for (const QString &form : m_shownLogged) {
        if (!shown.contains(form))
            expectations.append(
                QStringLiteral("expect-window %1 %2")
                    .arg(form, m_program->windows().loadedForm(form) ? "hidden" : "absent"));
    }
    for (const QString &form : shown) {
        if (!m_shownLogged.contains(form))
            expectations.append(QStringLiteral("expect-window %1 shown").arg(form));
    }
    m_shownLogged = shown;
    const int count = m_program->state().data.dataCount;
    if (count != m_countLogged)
        expectations.append(QStringLiteral("expect-state dataCount %1").arg(count));
    m_countLogged = count;
    for (const QString &line : expectations)
        (void)runLogged(line);
}

void Soak::act(int number, const Action &action)
{
    log(QStringLiteral("# action %1").arg(number));
    const QString text = action.text();
    noteAction(m_options.seed, number, text);
    m_watchdog.begin(number, text);
    QElapsedTimer timer;
    timer.start();
    for (const QString &line : action.lines) {
        // The rest of an action whose line was refused is left out, as a user would stop.
        if (runLogged(line))
            break;
    }
    logCheckpoint();
    const qint64 elapsed = timer.elapsed();
    m_watchdog.end();
    m_report.totalMilliseconds += elapsed;
    const SlowAction timing{number, elapsed, text.left(300)};
    if (elapsed > m_report.slowest.milliseconds)
        m_report.slowest = timing;
    if (elapsed > 1000)
        m_report.overOneSecond.append(timing);
}

void Soak::recordEntered(const Action &action)
{
    if (m_program->ended())
        return;
    // The clipboard as it is now: the soak's own texts, and what a copy put there, which a
    // paste may enter next.
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (clipboard != m_clipboardSeen) {
        m_clipboardSeen = clipboard;
        m_texts.add(clipboard);
    }
    if (action.keys && !action.form.isEmpty()) {
        if (QWidget *window = m_program->windows().loadedForm(action.form))
            recordBoxes(window, m_texts);
    }
    // The digitiser's point list: its capture writes the values of the points clicked there.
    if (QWidget *digitiser = m_program->windows().loadedForm("Form20")) {
        if (auto *list = digitiser->findChild<QPlainTextEdit *>("Text14"))
            m_texts.add(list->toPlainText());
        else if (auto *box = digitiser->findChild<QTextEdit *>("Text14"))
            m_texts.add(box->toPlainText());
    }
}

std::optional<QString> Soak::outsideSandbox()
{
    for (const QString &form : shownForms(*m_program)) {
        QWidget *window = m_program->windows().loadedForm(form);
        for (auto *chooser : window->findChildren<gui::ui::FileChooser *>()) {
            if (!m_sandbox->holds(chooser->folder()))
                return form + QStringLiteral("'s file lists left the soak's folder for ") +
                       chooser->folder();
        }
    }
    return std::nullopt;
}

std::optional<QString> Soak::check(int number)
{
    const Sandbox &sandbox = *m_sandbox;
    if (std::optional<QString> problem =
            tableProblem(m_program->state().data, m_texts,
                         [&sandbox](EnteredTexts &texts) { sandbox.recordFiles(texts); }))
        return "the data table: " + *problem;
    if (m_program->ended())
        return std::nullopt;
    if (usableForms(*m_program).isEmpty()) {
        // Time may be all that is missing (a message's timer, the progress of a calculation).
        Action wait;
        wait.lines = QStringList{QStringLiteral("advance 30")};
        act(number, wait);
        if (!m_program->ended() && usableForms(*m_program).isEmpty())
            return shownForms(*m_program).isEmpty()
                       ? QStringLiteral("no window is shown, and the program has not ended")
                       : QStringLiteral("every window shown is disabled: ") +
                             shownForms(*m_program).join(' ');
    }
    return outsideSandbox();
}

// Expectations that hold for the state the failed check saw: a replay of the log that passes
// them has come to the same failure. A check finds its fault in the data table or in the
// windows shown; the table's rows in use and every window's state are written down.
void Soak::pinFailure()
{
    if (m_program->ended())
        return;
    const core::state::DataTable &table = m_program->state().data;
    log(QStringLiteral("expect-state dataCount %1").arg(table.dataCount));
    const std::vector<std::string> *columns[] = {&table.xText, &table.yText, &table.zText};
    const char *names[] = {"xText", "yText", "zText"};
    for (int row = 0; row < table.dataCount && row < static_cast<int>(table.xText.size()); ++row) {
        for (int column = 0; column < 3; ++column)
            log(QStringLiteral("expect-state %1(%2) %3")
                    .arg(names[column])
                    .arg(row)
                    .arg(scenario::quoted(QString::fromStdString((*columns[column])[row]))));
    }
    for (const gui::FormRow &row : gui::formTable()) {
        const QWidget *window = m_program->windows().loadedForm(row.name);
        const QString name = QString::fromLatin1(row.name);
        if (!window) {
            log(QStringLiteral("expect-window %1 absent").arg(name));
            continue;
        }
        log(QStringLiteral("expect-window %1 %2")
                .arg(name, window->isVisible() ? "shown" : "hidden"));
        log(QStringLiteral("expect-window %1 %2")
                .arg(name, window->isEnabled() ? "enabled" : "disabled"));
    }
}

void Soak::fail(int number, const QString &text, const QString &problem)
{
    log(QStringLiteral("# FAIL after action %1: %2").arg(number).arg(problem.left(2000)));
    log(QStringLiteral("# What the check saw, to be seen again by a replay:"));
    pinFailure();
    QString shown = text;
    if (shown.size() > 2000)
        shown = shown.left(2000) + QStringLiteral("... (%1 characters)").arg(text.size());
    m_report.failure = QStringLiteral("seed %1 action %2: %3\n    %2 | %4")
                           .arg(m_options.seed)
                           .arg(number)
                           .arg(problem, shown);
}

void Soak::run()
{
    for (int number = 1; number <= m_options.actions; ++number) {
        if (!m_program || m_program->ended())
            startProgram();
        const Action action = m_picker->next(*m_program);
        act(number, action);
        m_report.actionsRun = number;
        recordEntered(action);
        if (m_program->ended())
            m_picker->programEnded();
        if (std::optional<QString> problem = check(number)) {
            fail(number, action.text(), *problem);
            break;
        }
        if (number % 1000 == 0) {
            std::printf("soak: %d actions, %lld windows reached\n", number,
                        static_cast<long long>(inTableOrder(m_reached.seen()).size()));
            std::fflush(stdout);
        }
    }
    for (const gui::FormRow &row : gui::formTable())
        (m_reached.seen().contains(row.name) ? m_report.formsReached : m_report.formsNotReached)
            .append(row.name);
    m_program.reset();
    m_sandbox.reset();
}

}  // namespace

SoakReport runSoak(const SoakOptions &options)
{
    SoakReport report;
    Soak(options, report).run();
    return report;
}

QString formatReport(const SoakOptions &options, const SoakReport &report)
{
    QString text =
        QStringLiteral("soak: seed %1, %2 actions in %3 s; the program started %4 times; %5 "
                       "lines refused\n")
            .arg(options.seed)
            .arg(report.actionsRun)
            .arg(report.totalMilliseconds / 1000.0, 0, 'f', 1)
            .arg(report.programRuns)
            .arg(report.refusedLines);
    text += QStringLiteral("windows reached: %1 of %2: %3\n")
                .arg(report.formsReached.size())
                .arg(report.formsReached.size() + report.formsNotReached.size())
                .arg(report.formsReached.join(' '));
    if (!report.formsNotReached.isEmpty())
        text += QStringLiteral("windows not reached: %1\n").arg(report.formsNotReached.join(' '));
    text += QStringLiteral("picture files chosen from the picture window's list: %1\n")
                .arg(report.picturesChosen);
    text += QStringLiteral("slowest action: #%1, %2 ms: %3\n")
                .arg(report.slowest.number)
                .arg(report.slowest.milliseconds)
                .arg(report.slowest.text.section('\n', 0, 0));
    text += QStringLiteral("actions over 1 s: %1\n").arg(report.overOneSecond.size());
    for (const SlowAction &slow : report.overOneSecond)
        text += QStringLiteral("    #%1, %2 ms: %3\n")
                    .arg(slow.number)
                    .arg(slow.milliseconds)
                    .arg(slow.text.section('\n', 0, 0).left(160));
    text += report.failure ? QStringLiteral("FAIL ") + *report.failure + '\n'
                           : QStringLiteral("PASS\n");
    return text;
}

}  // namespace soak
