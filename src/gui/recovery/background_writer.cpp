// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/background_writer.h"

namespace quorvane {

// The thread starts here and Run uses the other members at once, so m_thread has to stay the last
// one declared.
BackgroundWriter::BackgroundWriter()
    : m_thread([this](std::stop_token stop) { Run(stop); })
{
}

BackgroundWriter::~BackgroundWriter()
{
    m_thread.request_stop();
    m_thread.join();
}

void BackgroundWriter::Submit(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(job);
    }
    m_changed.notify_all();
}

void BackgroundWriter::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pending && !m_busy; });
}

void BackgroundWriter::Run(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A stop request ends this wait too, but a job still pending is taken first; the loop
        // returns only when there is none.
        m_changed.wait(lock, stop, [this] { return static_cast<bool>(m_pending); });
        if (!m_pending)
            return; // stopped with nothing left to do
        std::function<void()> job = std::move(m_pending);
        // A moved-from std::function may still hold something, and Wait and the loop both read
        // m_pending as a flag.
        m_pending = nullptr;
        m_busy = true;
        // Unlocked so that Submit never waits for a running job; m_busy keeps Wait waiting
        // meanwhile.
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace quorvane
