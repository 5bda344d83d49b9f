// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvane {

// A thread of its own for file work that must not hold up typing. Only the latest state matters:
// a job still waiting when another comes is dropped for it.
class BackgroundWriter
{
public:
    BackgroundWriter();
    // Runs the job still waiting, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter &) = delete;
    BackgroundWriter &operator=(const BackgroundWriter &) = delete;

    void Submit(std::function<void()> job);
    // Returns once every job submitted so far has run or been dropped.
    void Wait();

private:
    void Run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::function<void()> m_pending;
    bool m_busy = false;
    std::jthread m_thread;
};

} // namespace quorvane
