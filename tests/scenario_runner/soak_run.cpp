#include "soak_run.h"

#include "gui/ui/file_chooser.h"
#include "gui/windows.h"
#include "program.h"
#include "scenario_runner.h"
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

// Every window of the program that is shown, if only for a moment inside one action (the
// progress window of a long fit opens and closes within the click that starts it).
class ShownWindows final : public QObject
{
public:
    ShownWindows()
    {
        for (const gui::FormRow &row : gui::formTable())
            m_names.insert(QString::fromLatin1(row.name));
        qApp->installEventFilter(this);
    }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    const QSet<QString> &seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() && m_names.contains(watched->objectName()))
            m_seen.insert(watched->objectName());
        return false;
    }

private:
    QSet<QString> m_names;
    QSet<QString> m_seen;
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
    // Runs the action under the watchdog and times it.
    void act(int number, const Action &action);
    void recordEntered(const Action &action);
    std::optional<QString> check(int number);
    std::optional<QString> outsideSandbox();
    void fail(int number, const QString &text, const QString &problem);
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
};

void Soak::startProgram()
{
    // The program before the folders it stands in.
    m_program.reset();
    m_sandbox.reset();
    QGuiApplication::clipboard()->clear();
    m_texts = EnteredTexts();
    m_clipboardSeen.clear();
    m_program = std::make_unique<scenario::Program>();
    m_sandbox = std::make_unique<Sandbox>(m_program->homeFolder(), m_options.fixtureFolders);
    QDir::setCurrent(m_program->homeFolder());
    log(QStringLiteral("# The program starts afresh (run %1), its home folder prepared so:")
            .arg(m_report.programRuns + 1));
    for (const QString &line : m_sandbox->preparation()) {
        log(line);
        (void)scenario::runLine(*m_program, line);
    }
    for (const QString &text : m_sandbox->dataTexts())
        m_texts.add(text);
    m_program->start();
    if (!m_picker)
        m_picker = std::make_unique<ActionPicker>(m_dice);
    m_picker->setSandbox(*m_sandbox);
    ++m_report.programRuns;
}

void Soak::log(const QString &text)
{
    if (!m_log.isOpen())
        return;
    m_log.write((text + '\n').toUtf8());
    m_log.flush();
}

void Soak::act(int number, const Action &action)
{
    log(QStringLiteral("# action %1\n").arg(number) + action.text);
    noteAction(m_options.seed, number, action.text);
    m_watchdog.begin(number, action.text);
    QElapsedTimer timer;
    timer.start();
    const scenario::Outcome problem = action.run(*m_program);
    scenario::Program::settle();
    const qint64 elapsed = timer.elapsed();
    m_watchdog.end();
    m_report.totalMilliseconds += elapsed;
    const SlowAction timing{number, elapsed, action.text.left(300)};
    if (elapsed > m_report.slowest.milliseconds)
        m_report.slowest = timing;
    if (elapsed > 1000)
        m_report.overOneSecond.append(timing);
    if (problem) {
        // The line went otherwise than written (a control gone, a box that takes no text); a
        // replay of the log leaves it out.
        ++m_report.refusedLines;
        log(QStringLiteral("# refused: %1: expected %2, found %3")
                .arg(problem->subject, problem->expected, problem->found.left(200)));
    }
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
        wait.text = QStringLiteral("advance 30");
        wait.run = [](scenario::Program &program) {
            return scenario::runLine(program, QStringLiteral("advance 30"));
        };
        act(number, wait);
        if (!m_program->ended() && usableForms(*m_program).isEmpty())
            return shownForms(*m_program).isEmpty()
                       ? QStringLiteral("no window is shown, and the program has not ended")
                       : QStringLiteral("every window shown is disabled: ") +
                             shownForms(*m_program).join(' ');
    }
    return outsideSandbox();
}

void Soak::fail(int number, const QString &text, const QString &problem)
{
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
    const QString startFolder = QDir::currentPath();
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
            fail(number, action.text, *problem);
            break;
        }
        if (number % 1000 == 0) {
            std::printf("soak: %d actions, %lld windows reached\n", number,
                        static_cast<long long>(m_reached.seen().size()));
            std::fflush(stdout);
        }
    }
    for (const gui::FormRow &row : gui::formTable())
        (m_reached.seen().contains(row.name) ? m_report.formsReached : m_report.formsNotReached)
            .append(row.name);
    QDir::setCurrent(startFolder);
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
