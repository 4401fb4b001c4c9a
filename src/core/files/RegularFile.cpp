// Regular files only, opened without blocking: a named pipe or device in a file's place reads as no file.
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kilu {

int OpenRegularFile(const std::filesystem::path& file, int flags)
{
    int fd;
    do
        fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    struct stat info = {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    const int fd = OpenRegularFile(file, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    struct stat info = {};
    std::optional<std::string> bytes;
    // The size is only a first guess for the buffer: the file may grow or shrink while it is read,
    // so the read goes on to the end and stops one byte past the limit.
    if (::fstat(fd, &info) == 0 && info.st_size >= 0 && static_cast<unsigned long long>(info.st_size) <= maxBytes) {
        std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t got = 0;
        bool failed = false;
        while (got <= maxBytes) {
            if (got == text.size())
                text.resize(std::min(text.size() * 2, maxBytes + 1));
            const ssize_t r = ::read(fd, text.data() + got, text.size() - got);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                failed = r < 0;
                break;
            }
            got += static_cast<std::size_t>(r);
        }
        if (!failed && got <= maxBytes) {
            text.resize(got);
            bytes = std::move(text);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace kilu
