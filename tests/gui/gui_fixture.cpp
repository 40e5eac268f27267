/*
 * Sets up the per-test fixture: a home folder under the temporary root, a defaults file written on
 * request, and a window manager built lazily on a manual clock. Tests that prepare files or state
 * must do so before their first windows() call, since that call builds the manager.
 */
#include "gui_fixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

GuiFixture::GuiFixture(const QString &configFolder) : m_configFolder(configFolder)
{
    QDir(m_root.path()).mkpath("home");
}

GuiFixture::~GuiFixture() = default;

void GuiFixture::writeDefaults(const QByteArray &content) const
{
    QDir().mkpath(configFolder());
    QFile file(QDir(configFolder()).filePath("ZALEN.DAT"));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

gui::Windows &GuiFixture::windows()
{
    if (!m_windows) {
        m_windows =
            std::make_unique<gui::Windows>(state, gui::ui::Folders{homeFolder(), configFolder()},
                                           gui::ui::WindowClock::Mode::Manual);
        // Ending the program only counts the call, so a test can check endProgramCalls and the
        // process keeps running.
        m_windows->setEndProgramAction([this] { ++endProgramCalls; });
    }
    return *m_windows;
}

QWidget *GuiFixture::startProgram()
{
    QWidget *main = windows().show(gui::Form::Main);
    if (!QTest::qWaitForWindowExposed(main))
        qWarning("main window not exposed");
    return main;
}

void pointAt(QWidget *control, QPoint at)
{
    // The default point (-1, -1) has a negative x, which selects the control's centre. Any other
    // point with x below zero also falls back to the centre.
    QTest::mouseMove(control, at.x() < 0 ? control->rect().center() : at);
}
