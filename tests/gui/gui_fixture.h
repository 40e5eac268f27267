#pragma once

// A fresh program for one test: its own AppState, temporary home and configuration folders,
// a window manager on a manual clock with every window registered, and a recorder in place of
// ending the program.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

class GuiFixture
{
public:
    // With `configFolder` given, that (relative to the temporary folder) is the configuration
    // folder; otherwise "config/zalen", which does not exist yet.
    explicit GuiFixture(const QString &configFolder = QStringLiteral("config/zalen"));
    ~GuiFixture();

    QString homeFolder() const { return m_root.filePath("home"); }
    QString configFolder() const { return m_root.filePath(m_configFolder); }
    // Writes `content` as the defaults file of the configuration folder.
    void writeDefaults(const QByteArray &content) const;

    // The manager, built on first use so that a test can prepare files and state first.
    gui::Windows &windows();
    // Shows the main window as the program does and waits until it is exposed.
    QWidget *startProgram();
    // The window when it is loaded, else nullptr.
    QWidget *form(gui::Form form) { return windows().loaded(form); }

    core::state::AppState state;
    int endProgramCalls = 0;

private:
    QTemporaryDir m_root;
    QString m_configFolder;
    std::unique_ptr<gui::Windows> m_windows;
};

// The control `name` of window `form`. A missing window or control fails the test, naming it.
template <class Control> Control *find(QWidget *form, const QString &name)
{
    Control *control = form ? form->findChild<Control *>(name) : nullptr;
    if (control)
        return control;
    const QString where = form ? form->objectName() : QStringLiteral("a window that is not loaded");
    QTest::qFail(qPrintable(QStringLiteral("no control %1 in %2").arg(name, where)), __FILE__,
                 __LINE__);
    // The test goes on with a hidden control of the same kind that belongs to no window, so it
    // fails on the message above instead of crashing the whole binary.
    return new Control();
}

// Moves the pointer onto the middle of `control` (or onto `at` inside it).
void pointAt(QWidget *control, QPoint at = QPoint(-1, -1));
