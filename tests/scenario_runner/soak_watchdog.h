#pragma once

// Watches the soak's actions from a thread of its own: an action that has not returned within
// the limit (the program hangs, or waits in a loop of its own) ends the process at once with the
// seed, the action's number and the action, so that the run can be played again. The soak runs on
// the GUI thread; only this thread can still speak when that one is stuck.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace soak {

class Watchdog
{
public:
    Watchdog(std::chrono::seconds limit, std::uint64_t seed);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    void begin(int number, const QString &action);
    void end();

private:
    void watch();

    const std::chrono::seconds m_limit;
    const std::uint64_t m_seed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::optional<std::chrono::steady_clock::time_point> m_started;
    int m_number = 0;
    std::string m_action;
    std::thread m_thread;  // last: it starts once the fields above are ready
};

}  // namespace soak
