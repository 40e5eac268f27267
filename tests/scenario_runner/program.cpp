#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace scenario {

Program::Program() : m_startFolder(QDir::currentPath())
{
    prepareFolders();
}

Program::~Program()
{
    m_windows.reset();
    settle();
    leaveFolders();
    QDir::setCurrent(m_startFolder);
}

void Program::prepareFolders()
{
    m_root = std::make_unique<QTemporaryDir>();
    QDir(m_root->path()).mkpath("home");
    // The program changes the current folder as it goes (a data folder entered); every run
    // starts from its own home folder, whatever the run before it left.
    QDir::setCurrent(homeFolder());
    // Printouts become PDF files, never paper on a printer: in the folder ZALEN_PRINT_TO names
    // when the runner was started with it (so that they can be read after the run), otherwise
    // in the home folder's "printed", for this scenario only.
    if (!qEnvironmentVariableIsSet(kPrintTo)) {
        qputenv(kPrintTo, QDir(homeFolder()).filePath("printed").toUtf8());
        m_setPrintTo = true;
    }
    // The pointer rests where the last scenario left it; put it where no window stands, so
    // that no hint appears before a scenario asks for one.
    QCursor::setPos(-1000, -1000);
}

void Program::leaveFolders()
{
    // The next scenario starts from the runner's own environment.
    if (m_setPrintTo)
        qunsetenv(kPrintTo);
    m_setPrintTo = false;
}

void Program::restart()
{
    m_windows.reset();
    settle();
    leaveFolders();
    // The current folder must not stay inside the folders about to go.
    QDir::setCurrent(m_startFolder);
    m_root.reset();
    m_state = core::state::AppState{};
    m_ended = false;
    QGuiApplication::clipboard()->clear();
    prepareFolders();
}

QString Program::homeFolder() const
{
    return m_root->filePath("home");
}

QString Program::configFolder() const
{
    return QDir(homeFolder()).filePath(".config/zalen");
}

QString Program::homePath(const QString &relative) const
{
    return QDir(homeFolder()).filePath(relative);
}

QString Program::scenarioPath(const QString &relative) const
{
    return QDir(m_scenarioFolder).filePath(relative);
}

void Program::start()
{
    if (m_windows)
        return;
    m_windows =
        std::make_unique<gui::Windows>(m_state, gui::ui::Folders{homeFolder(), configFolder()},
                                       gui::ui::WindowClock::Mode::Manual);
    m_windows->setEndProgramAction([this] { m_ended = true; });
    if (QWidget *main = m_windows->show(gui::Form::Main))
        (void)QTest::qWaitForWindowExposed(main, 1000);
    settle();
}

QWidget *Program::window(const QString &formName, Outcome &problem)
{
    if (m_ended) {
        problem = Problem{formName, "the program running", "the program has ended"};
        return nullptr;
    }
    if (!m_windows->isRegistered(formName)) {
        problem = Problem{formName, "a window of the program", "no window named " + formName};
        return nullptr;
    }
    QWidget *form = m_windows->loadedForm(formName);
    if (!form)
        problem = Problem{formName, "the window loaded", "it is not loaded"};
    return form;
}

QWidget *Program::widget(const Target &target, Outcome &problem)
{
    QWidget *form = window(target.window, problem);
    if (!form || target.control.isEmpty())
        return form;
    QWidget *control = form->findChild<QWidget *>(target.control);
    if (!control) {
        problem = Problem{target.display(),
                          "a control named " + target.control + " in " + target.window, "none"};
    }
    return control;
}

void Program::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace scenario
