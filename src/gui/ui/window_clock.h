#pragma once

// The one clock that every window timer runs on. It reads the real time, plus however far a
// test (or the scenario runner) has moved it on with advance(); in manual mode it reads only
// what advance() added, so that timed behaviour (a message hidden after five seconds) is checked
// without waiting. A single wake-up timer stands for all window timers.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

namespace gui::ui {

class WindowTimer;

class WindowClock final : public QObject
{
    Q_OBJECT
public:
    enum class Mode
    {
        Real,    // time passes by itself and advance() adds to it
        Manual,  // time passes only through advance()
    };

    explicit WindowClock(Mode mode = Mode::Real, QObject *parent = nullptr);
    ~WindowClock() override;

    Mode mode() const { return m_mode; }

    // Milliseconds since the clock was made, including everything advance() added.
    qint64 now() const;

    // Moves the clock on by `milliseconds` and fires every timer that falls due on the way, in
    // the order in which they fall due.
    void advance(qint64 milliseconds);

private:
    friend class WindowTimer;
    void attach(WindowTimer *timer);
    void detach(WindowTimer *timer);
    void reschedule();
    void fireDueTimers();

    Mode m_mode;
    QElapsedTimer m_elapsed;
    qint64 m_skipped = 0;
    QTimer m_wake;
    std::vector<WindowTimer *> m_timers;
    bool m_firing = false;
};

}  // namespace gui::ui
