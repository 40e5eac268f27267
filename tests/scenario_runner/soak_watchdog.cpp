#include "soak_watchdog.h"

#include "soak_crash_note.h"

#include <cstdio>
#include <cstdlib>

namespace soak {

Watchdog::Watchdog(std::chrono::seconds limit, std::uint64_t seed)
    : m_limit(limit), m_seed(seed), m_thread([this] { watch(); })
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::begin(int number, const QString &action)
{
    const std::lock_guard lock(m_mutex);
    m_number = number;
    // A typed text may run to thousands of characters; its start tells which action it was.
    m_action = action.left(400).toStdString();
    m_started = std::chrono::steady_clock::now();
}

void Watchdog::end()
{
    const std::lock_guard lock(m_mutex);
    m_started.reset();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, std::chrono::milliseconds(250));
        if (m_started && std::chrono::steady_clock::now() - *m_started > m_limit) {
            std::fprintf(stderr, "HANG seed %llu action %d: no answer within %lld s\n    %d | %s\n",
                         static_cast<unsigned long long>(m_seed), m_number,
                         static_cast<long long>(m_limit.count()), m_number, m_action.c_str());
            std::fflush(stderr);
            writeReachedNote();
            std::fflush(stdout);
            // The GUI thread is stuck; ending from here is the only way out.
            std::_Exit(3);
        }
    }
}

}  // namespace soak
