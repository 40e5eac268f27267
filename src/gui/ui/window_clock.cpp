/*
 * Runs every WindowTimer on one clock. Attached timers share a single-shot precise QTimer armed
 * for the earliest due time, and fireDueTimers ticks the due timers in due order and then rearms
 * it; manual mode arms nothing.
 */
#include "gui/ui/window_clock.h"

#include "gui/ui/window_timer.h"

#include <algorithm>

namespace gui::ui {

WindowClock::WindowClock(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
    m_elapsed.start();
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &WindowClock::fireDueTimers);
}

WindowClock::~WindowClock() = default;

qint64 WindowClock::now() const
{
    // Manual mode counts only what advance added.
    return m_mode == Mode::Real ? m_elapsed.elapsed() + m_skipped : m_skipped;
}

void WindowClock::advance(qint64 milliseconds)
{
    // A negative step counts as zero, so the clock never runs backwards.
    m_skipped += std::max<qint64>(milliseconds, 0);
    fireDueTimers();
}

void WindowClock::attach(WindowTimer *timer)
{
    if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end())
        m_timers.push_back(timer);
    reschedule();
}

void WindowClock::detach(WindowTimer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
    reschedule();
}

void WindowClock::reschedule()
{
    if (m_firing)
        return;  // fireDueTimers reschedules once it is done
    if (m_mode == Mode::Manual || m_timers.empty()) {
        m_wake.stop();
        return;
    }
    const auto next = std::min_element(
        m_timers.begin(), m_timers.end(),
        [](const WindowTimer *a, const WindowTimer *b) { return a->dueAt() < b->dueAt(); });
    // The delay is clamped to 0..2^30 ms: an overdue timer (due 500, now 700) wakes at once, and
    // the cast to int cannot overflow.
    m_wake.start(static_cast<int>(std::clamp<qint64>((*next)->dueAt() - now(), 0, 1 << 30)));
}

void WindowClock::fireDueTimers()
{
    if (m_firing)
        return;
    m_firing = true;
    // A tick may stop, start or delete timers, so the earliest due timer is looked up afresh
    // after every tick.
    for (;;) {
        const qint64 time = now();
        WindowTimer *due = nullptr;
        for (WindowTimer *timer : m_timers) {
            if (timer->dueAt() <= time && (!due || timer->dueAt() < due->dueAt()))
                due = timer;
        }
        if (!due)
            break;
        // fire moves a timer on one interval, so a jump of several intervals ticks it again in
        // this loop: due 100, interval 100 and now 250 fire it twice.
        due->fire();
    }
    m_firing = false;
    reschedule();
}

}  // namespace gui::ui
