#pragma once

// One run of the program for one scenario: a fresh AppState, the window manager with every
// window registered exactly as `zalen` builds them, on a manual clock, and fresh temporary home
// and configuration folders (the configuration folder is ".config/zalen" inside the home
// folder), the home folder being the current folder. Printouts go to the home folder's
// "printed" unless the runner was started with ZALEN_PRINT_TO. Ending the program is recorded
// instead of leaving the process; `restart` starts it again from scratch, as a new scenario
// would, so that a scenario can play a user who runs the program twice.

#include "core/state/app_state.h"
#include "gui/windows.h"
#include "problem.h"
#include "script_text.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace scenario {

class Program
{
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    QString homeFolder() const;
    QString configFolder() const;
    // A scenario's path, relative to the home folder.
    QString homePath(const QString &relative) const;
    // A fixture's path, relative to the folder of the scenario file.
    QString scenarioPath(const QString &relative) const;
    void setScenarioFolder(const QString &folder) { m_scenarioFolder = folder; }

    // Ends the program as it stands and prepares a fresh one, with a fresh AppState, fresh
    // folders and an empty clipboard; it shows its main window at the next action.
    void restart();

    // Shows the main window as the program does on start; later calls do nothing.
    void start();
    bool started() const { return m_windows != nullptr; }
    bool ended() const { return m_ended; }

    gui::Windows &windows() { return *m_windows; }
    core::state::AppState &state() { return m_state; }

    // The window named, when it is loaded and the program still runs; otherwise the problem.
    QWidget *window(const QString &formName, Outcome &problem);
    // The control (or the window itself for a bare window name), or the problem.
    QWidget *widget(const Target &target, Outcome &problem);

    // Lets queued work of the windows run, and closed windows go.
    static void settle();

private:
    void prepareFolders();
    void leaveFolders();

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_scenarioFolder;
    QString m_startFolder;  // the current folder before the program's, given back at the end
    core::state::AppState m_state;
    std::unique_ptr<gui::Windows> m_windows;
    bool m_ended = false;
    bool m_setPrintTo = false;  // ZALEN_PRINT_TO was set for this scenario, to be taken back

    static constexpr const char *kPrintTo = "ZALEN_PRINT_TO";
};

}  // namespace scenario
