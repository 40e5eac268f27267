#pragma once

// A fresh program for one test: its own AppState, temporary home and configuration folders,
// a window manager on a manual clock with every window registered, and a recorder in place of
// ending the program.

#include "state/app_state.h"
#include "ui/window_manager.h"

#include <QTemporaryDir>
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
    ui::WindowManager &windows();
    // Shows the main window as the program does and waits until it is exposed.
    QWidget *startProgram();
    QWidget *form(const QString &name) { return windows().loadedForm(name); }

    state::AppState state;
    int endProgramCalls = 0;

private:
    QTemporaryDir m_root;
    QString m_configFolder;
    std::unique_ptr<ui::WindowManager> m_windows;
};

// The control `name` of window `form`; fails the test when it is missing.
template <class Control> Control *find(QWidget *form, const QString &name)
{
    Control *control = form ? form->findChild<Control *>(name) : nullptr;
    if (!control)
        qWarning("control %s not found", qPrintable(name));
    return control;
}

// Moves the pointer onto the middle of `control` (or onto `at` inside it).
void pointAt(QWidget *control, QPoint at = QPoint(-1, -1));
