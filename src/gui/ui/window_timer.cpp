/*
 * Keeps a timer's due time on the shared WindowClock. Enabling with a positive interval sets the
 * due time one interval from now and attaches the timer, disabling detaches it, and each fire from
 * the clock moves the due time on one interval.
 */
#include "gui/ui/window_timer.h"

#include "gui/ui/window_clock.h"

namespace gui::ui {

WindowTimer::WindowTimer(WindowClock &clock, int intervalMs, QObject *parent)
    : QObject(parent), m_clock(clock), m_interval(intervalMs)
{}

WindowTimer::~WindowTimer()
{
    if (m_enabled)
        m_clock.detach(this);
}

void WindowTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    if (m_enabled)
        restart();
}

void WindowTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // With an interval of 0 the timer counts as enabled but stays detached, so it never fires.
    if (enabled && m_interval > 0) {
        m_dueAt = m_clock.now() + m_interval;
        m_clock.attach(this);
    } else {
        m_clock.detach(this);
    }
}

void WindowTimer::restart()
{
    setEnabled(false);
    setEnabled(true);
}

void WindowTimer::fire()
{
    // The next tick is due one interval after this one, as a repeating timer does.
    m_dueAt += m_interval;
    emit timeout();
}

}  // namespace gui::ui
