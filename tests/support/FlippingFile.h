// A path that turns between a regular file and a named pipe thousands of times a second, for the
// race between a look at a file and its open.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kilutest {

// From construction to destruction a thread of its own puts, in turn, a regular file holding
// `bytes` and a named pipe at `file`, each by an atomic rename, so that the path always names one
// of the two. The pipe is always the same one, named also by pipe(), so that a PipeWatchdog can end
// a wait on it. Afterwards `file` is the regular file. The two originals lie in `scratch`, a folder
// of the same file system that the constructor makes.
class FlippingFile {
  public:
    FlippingFile(std::filesystem::path file, const std::string& bytes, const std::filesystem::path& scratch)
        : m_file(std::move(file)), m_regular(scratch / "regular"), m_pipe(scratch / "pipe"), m_next(scratch / "next")
    {
        std::filesystem::create_directories(scratch);
        std::ofstream(m_regular, std::ios::binary) << bytes;
        m_ready = ::mkfifo(m_pipe.c_str(), 0600) == 0;
        if (m_ready)
            m_thread = std::thread([this] { flip(); });
    }
    ~FlippingFile()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        put(m_regular);
    }
    FlippingFile(const FlippingFile&) = delete;
    FlippingFile& operator=(const FlippingFile&) = delete;

    // Whether the flipping runs.
    bool ready() const { return m_ready; }
    const std::filesystem::path& pipe() const { return m_pipe; }
    // How many times the pipe has taken the file's place so far.
    long pipeTurns() const { return m_turns; }

  private:
    void put(const std::filesystem::path& original) const
    {
        ::unlink(m_next.c_str());
        if (::link(original.c_str(), m_next.c_str()) == 0)
            ::rename(m_next.c_str(), m_file.c_str());
    }
    void flip()
    {
        while (!m_stop) {
            put(m_regular);
            put(m_pipe);
            ++m_turns;
        }
    }

    std::filesystem::path m_file, m_regular, m_pipe, m_next;
    bool m_ready = false;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_turns{0};
    std::thread m_thread;
};

}  // namespace kilutest
