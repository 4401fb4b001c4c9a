// A deadline for a step that could wait in open() on a named pipe: past it the pipes are opened
// from the other side, so the step goes on and the test fails instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kilutest {

// Far longer than any step of the game takes on a file, short enough for a suite that must end.
inline constexpr std::chrono::milliseconds PipeDeadline{3000};

// Watches from construction to waited(). Once the deadline has passed, every pipe is opened for
// reading and writing and closed again, over and over: that ends a wait in open() for either side
// (a reader then sees the end of the file, a writer EPIPE, with SIGPIPE ignored meanwhile).
class PipeWatchdog {
  public:
    explicit PipeWatchdog(std::vector<std::filesystem::path> pipes, std::chrono::milliseconds deadline = PipeDeadline)
        : m_pipes(std::move(pipes)), m_end(std::chrono::steady_clock::now() + deadline),
          m_oldHandler(std::signal(SIGPIPE, SIG_IGN)), m_thread([this] { watch(); })
    {
    }
    ~PipeWatchdog() { waited(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Whether the deadline has passed, the watch going on.
    bool fired() const { return m_fired; }
    // Ends the watch; true when the step was still going at the deadline.
    bool waited()
    {
        if (m_thread.joinable()) {
            {
                const std::lock_guard lock(m_mutex);
                m_stopped = true;
            }
            m_wake.notify_all();
            m_thread.join();
            std::signal(SIGPIPE, m_oldHandler);
        }
        return m_fired;
    }

  private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_until(lock, m_end, [this] { return m_stopped; }))
            return;
        m_fired = true;
        while (!m_stopped) {
            for (const std::filesystem::path& pipe : m_pipes) {
                const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; });
        }
    }

    std::vector<std::filesystem::path> m_pipes;
    std::chrono::steady_clock::time_point m_end;
    void (*m_oldHandler)(int);
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

}  // namespace kilutest
