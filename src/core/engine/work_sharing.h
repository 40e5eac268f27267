#pragma once

// Runs the items of a loop on the calling thread and one helper thread together. Items are taken
// one at a time, in order, from a shared counter: a helper that has to wait for a core holds up
// only the item it has taken, and when it has not started at all the caller does every item.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace core::engine {

class WorkSharing
{
public:
    WorkSharing();
    ~WorkSharing();
    WorkSharing(const WorkSharing &) = delete;
    WorkSharing &operator=(const WorkSharing &) = delete;

    // Calls work(i) once for each i in 0..count-1, on this thread or the helper, and returns when
    // every call has ended. The calls must not throw.
    void forEach(long count, const std::function<void(long)> &work);

private:
    void helperLoop();
    void takeItems();

    std::mutex m_mutex;
    std::condition_variable m_wake;      // a new loop, or the end
    std::condition_variable m_finished;  // the helper has left a loop
    const std::function<void(long)> *m_work = nullptr;
    long m_count = 0;
    std::atomic<long> m_next{0};
    unsigned long m_generation = 0;
    bool m_open = false;          // the helper may still join the current loop
    bool m_helperInside = false;  // the helper is taking items
    bool m_stopping = false;
    std::thread m_helper;
};

}  // namespace core::engine
