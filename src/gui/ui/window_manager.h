#pragma once

// Owns the program's windows and does what every window repeats when it hands over to another:
// store its position in its `windowTop`/`windowLeft` slot, show a window at its slot's position,
// remember that a window has been shown, hide or close a window, and go back to the window that
// `returnWindow` names. The manager knows windows only by the descriptions it is given (form name
// and slot numbers) and builds each by its factory on first use; it knows no window of the program.
// A closed window is destroyed and built again from AppState the next time it is wanted. The
// manager also holds the one clock of all window timers and the folders of this platform.

#include "core/state/app_state.h"
#include "gui/ui/folders.h"
#include "gui/ui/window_clock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace gui::ui {

class WindowManager;

// What the manager must know of a window: its form name (also its objectName) and its slots.
// A slot of 0 means the window has none.
struct FormDescription
{
    QString name;
    int positionSlot = 0;  // its windowTop/windowLeft slot
    int shownSlot = 0;     // its windowShown slot
    int returnNumber = 0;  // the returnWindow value that leads back to it
};

class WindowManager : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    WindowManager(core::state::AppState &state, Folders folders,
                  WindowClock::Mode clockMode = WindowClock::Mode::Real);
    ~WindowManager() override;

    core::state::AppState &state() { return m_state; }
    const core::state::AppState &state() const { return m_state; }
    WindowClock &clock() { return m_clock; }
    const Folders &folders() const { return m_folders; }

    // Teaches the manager a window: its description, and how to build it.
    void registerForm(const FormDescription &description, Factory factory);
    bool isRegistered(const QString &formName) const;

    // The window, built (hidden) when it is not loaded; nullptr for an unknown form.
    QWidget *form(const QString &formName);
    // The window when it is loaded, else nullptr; never builds one.
    QWidget *loadedForm(const QString &formName) const;

    // Builds when needed, places the window at its position slot, shows it, brings it to the
    // front and marks its shown slot. Returns the window, or nullptr for an unknown form.
    QWidget *showForm(const QString &formName);
    // Stores the loaded window's top and left, in twips, in its position slot.
    void storeFormPosition(const QString &formName);
    // Closes (unloads) the window: it is destroyed, and built anew when next wanted.
    void closeForm(const QString &formName);

    // Stores the window's top and left, in twips, in position slot `slot`.
    void storePosition(const QWidget *window, int slot);
    // Moves the window to the position of slot `slot` when one is stored; otherwise a window
    // shown for the first time stands in the middle of the screen.
    void placeAt(QWidget *window, int slot);

    // Shows the window that `returnWindow` names, at its position. False when no window of the
    // program answers to that number.
    bool showReturnWindow();

    // Ends the program: clears the clipboard and leaves the event loop at once.
    void endProgram();
    // What endProgram does after clearing the clipboard; tests put a recorder here.
    void setEndProgramAction(std::function<void()> action);

protected:
    // A closed window is silenced as its deferred deletion arrives (see silenceForTeardown).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        FormDescription description;
        Factory factory;
        QPointer<QWidget> window;
    };

    void showAt(QWidget *window, int slot);

    core::state::AppState &m_state;
    Folders m_folders;
    WindowClock m_clock;
    QHash<QString, Entry> m_forms;
    QList<QPointer<QWidget>> m_closing;  // closed, waiting for the event loop to delete them
    std::function<void()> m_endProgram;
};

}  // namespace gui::ui
