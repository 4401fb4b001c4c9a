// The private scratch directory of a fuzz target.
#include "FuzzScratch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kilu {
namespace {

std::filesystem::path ScratchBase()
{
    // With an error code, a missing /dev/shm reads as false instead of throwing. The access call
    // then rules out a directory this process cannot write to.
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0')
        return tmp;
    return "/tmp";
}

constexpr std::string_view Prefix = "kilu-fuzz-";

// A target that crashed, or a fork-mode worker that was killed, never removed its directory; the
// process id in the name tells whether its owner is gone.
void RemoveOrphans(const std::filesystem::path& base)
{
    std::error_code error;
    // When base cannot be opened the iterator equals the end, so the loop is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(Prefix))
            continue;
        // Parsing stops at the dash after the id: "kilu-fuzz-1234-ab12cd" gives 1234. A name
        // without digits gives 0 and is left alone, because kill treats 0 and negative ids as
        // process groups.
        const long pid = std::strtol(name.c_str() + Prefix.size(), nullptr, 10);
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means it
        // is gone; EPERM means it runs under another user.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

FuzzScratch::FuzzScratch()
{
    const std::filesystem::path base = ScratchBase();
    RemoveOrphans(base);
    // mkdtemp overwrites the six X characters in place, so pattern holds the real name afterwards.
    std::string pattern = (base / (std::string(Prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("kilu fuzz: mkdtemp");
        std::abort();
    }
    m_dir = pattern;
}

FuzzScratch::~FuzzScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

std::filesystem::path FuzzScratch::write(std::string_view name, const std::uint8_t* data, std::size_t size) const
{
    const std::filesystem::path file = m_dir / name;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. Empty
    // input skips it and leaves an empty file.
    while (ok && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    // The descriptor is closed even after a failed write, hence close stands before ok in the
    // condition.
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::perror("kilu fuzz: writing the input file");
        std::abort();
    }
    return file;
}

}  // namespace kilu
