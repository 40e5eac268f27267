#pragma once

// Owns the program's windows and does what every window repeats when it hands over to another:
// store its position in its `windowTop`/`windowLeft` slot, show a window at its slot's position,
// remember that a window has been shown, hide or close a window, and go back to the window that
// `returnWindow` names. Windows are known by their form names ("Form1", "Form7"); each is built
// by a factory on first use. A closed window is destroyed and built again from AppState the next
// time it is wanted. The manager also holds the one clock of all window timers and the folders
// of this platform.

#include "state/app_state.h"
#include "ui/folders.h"
#include "ui/window_clock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class WindowManager final : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(WindowManager &)>;

    WindowManager(state::AppState &state, Folders folders,
                  WindowClock::Mode clockMode = WindowClock::Mode::Real);
    ~WindowManager() override;

    state::AppState &state() { return m_state; }
    WindowClock &clock() { return m_clock; }
    const Folders &folders() const { return m_folders; }

    // Teaches the manager how to build the window `formName`.
    void registerForm(const QString &formName, Factory factory);
    bool isRegistered(const QString &formName) const;

    // The window, built (hidden) when it is not loaded; nullptr for an unknown form.
    QWidget *form(const QString &formName);
    // The window when it is loaded, else nullptr; never builds one.
    QWidget *loadedForm(const QString &formName) const;

    // Stores the window's top and left, in twips, in position slot `slot`.
    void storePosition(const QWidget *window, int slot);
    // Moves the window to the position of slot `slot` when one is stored; otherwise a window
    // shown for the first time stands in the middle of the screen.
    void placeAt(QWidget *window, int slot);
    // Places the window at slot `slot`, shows it and brings it to the front.
    void showAt(QWidget *window, int slot);
    // Builds when needed, places and shows the window `formName`; sets windowShown(shownSlot)
    // when shownSlot is given. Returns the window, or nullptr for an unknown form.
    QWidget *showForm(const QString &formName, int positionSlot, int shownSlot = 0);

    // Closes (unloads) the window: it is destroyed, and built anew when next wanted.
    void closeForm(const QString &formName);

    // Shows the window that `returnWindow` names at its position: 1 main, 2 X/Y entry,
    // 4 results, 6 X/Y/Z entry. False when that window does not exist in this program yet.
    bool showReturnWindow();

    // Ends the program: clears the clipboard and leaves the event loop at once.
    void endProgram();
    // What endProgram does after clearing the clipboard; tests put a recorder here.
    void setEndProgramAction(std::function<void()> action);

private:
    state::AppState &m_state;
    Folders m_folders;
    WindowClock m_clock;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
    QList<QPointer<QWidget>> m_closing;  // closed, waiting for the event loop to delete them
    std::function<void()> m_endProgram;
};

}  // namespace ui
