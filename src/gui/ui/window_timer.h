#pragma once

// A window's timer: an interval in milliseconds and an enabled switch. While enabled it fires
// every interval, counted from the moment it was enabled; an interval of 0 never fires.
// Disabling and enabling again starts the count anew. Named like the window's timer ("Timer1")
// so that tests find it.

#include <QObject>

namespace gui::ui {

class WindowClock;

class WindowTimer final : public QObject
{
    Q_OBJECT
public:
    WindowTimer(WindowClock &clock, int intervalMs, QObject *parent);
    ~WindowTimer() override;

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // Stop and start: the next tick is a full interval from now.
    void restart();

    // When the next tick falls due on the clock (meaningful only while enabled).
    qint64 dueAt() const { return m_dueAt; }

signals:
    void timeout();

private:
    friend class WindowClock;
    void fire();

    WindowClock &m_clock;
    int m_interval;
    bool m_enabled = false;
    qint64 m_dueAt = 0;
};

}  // namespace gui::ui
