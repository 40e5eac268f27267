/*
 * Runs forEach's items on the calling thread and one long-lived helper, both drawing indexes from
 * the atomic m_next. m_generation wakes the helper for each new loop. m_open, m_helperInside and
 * m_finished keep the helper from entering a loop late or outliving it.
 */
#include "core/engine/work_sharing.h"

namespace core::engine {

WorkSharing::WorkSharing() : m_helper([this] { helperLoop(); }) {}

WorkSharing::~WorkSharing()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_helper.join();
}

void WorkSharing::forEach(long count, const std::function<void(long)> &work)
{
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_next.store(0);
        ++m_generation;
        m_open = true;
    }
    m_wake.notify_one();
    takeItems();
    std::unique_lock lock(m_mutex);
    // A helper that has not joined by now finds nothing left; it must not start late.
    m_open = false;
    // The caller waits for the helper to leave before m_work is cleared and the work function goes
    // out of scope, so the helper never calls through a stale pointer.
    m_finished.wait(lock, [this] { return !m_helperInside; });
    m_work = nullptr;
}

void WorkSharing::takeItems()
{
    for (long i = m_next.fetch_add(1); i < m_count; i = m_next.fetch_add(1))
        (*m_work)(i);
}

void WorkSharing::helperLoop()
{
    std::unique_lock lock(m_mutex);
    unsigned long seen = 0;
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping)
            return;
        seen = m_generation;
        // A loop the caller has already closed is skipped, but seen is still updated so the helper
        // does not wake for it again.
        if (!m_open)
            continue;
        m_helperInside = true;
        lock.unlock();
        takeItems();
        lock.lock();
        m_helperInside = false;
        m_finished.notify_one();
    }
}

}  // namespace core::engine
