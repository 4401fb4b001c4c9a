// Fixed-size record files over POSIX descriptors.
#include "files/RecordFile.h"

#include "files/LockWait.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace kilu {
namespace {

// The byte offset of record n, or -1 when it cannot be formed.
off_t RecordOffset(long long n, std::size_t recordSize)
{
    if (n < 0 || recordSize == 0)
        return -1;
    if (static_cast<unsigned long long>(n) >
        static_cast<unsigned long long>(std::numeric_limits<off_t>::max()) / recordSize)
        return -1;
    return static_cast<off_t>(n) * static_cast<off_t>(recordSize);
}

}  // namespace

// OpenRegular hands over regular files only, so asking the file's kind again would cost a call for
// every record read.
RecordFile::RecordFile(int fd) : m_fd(fd), m_regular(fd >= 0) {}

RecordFile RecordFile::openForReading(const std::filesystem::path& file)
{
    return RecordFile(OpenRegularFile(file, O_RDONLY));
}

RecordFile RecordFile::openForWriting(const std::filesystem::path& file)
{
    RecordFile opened(OpenRegularFile(file, O_WRONLY | O_CREAT));
    // Two games saving into one file at once must not both take the same record number. The lock is
    // advisory and held until close; where it is not supported the write goes ahead unlocked.
    opened.lock();
    return opened;
}

RecordFile RecordFile::openForUpdate(const std::filesystem::path& file)
{
    RecordFile opened(OpenRegularFile(file, O_RDWR | O_CREAT));
    // The same lock as openForWriting's, so a scan made under it still holds when the write follows.
    opened.lock();
    return opened;
}

void RecordFile::lock()
{
    if (m_fd < 0 || TakeLock(m_fd) != LockTaken::Busy)
        return;
    // A holder that does not let go: nothing is written rather than risk a record number twice.
    ::close(m_fd);
    m_fd = -1;
    m_busy = true;
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : m_fd(other.m_fd), m_regular(other.m_regular), m_written(other.m_written), m_busy(other.m_busy)
{
    other.m_fd = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_regular = other.m_regular;
        m_written = other.m_written;
        m_busy = other.m_busy;
        other.m_fd = -1;
    }
    return *this;
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

long long RecordFile::recordCount(int recordSize) const
{
    struct stat info = {};
    if (m_fd < 0 || recordSize <= 0 || ::fstat(m_fd, &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode))
        return 0;
    return static_cast<long long>(info.st_size) / recordSize;
}

RecordFile::ReadResult RecordFile::readRecord(long long n, std::span<std::uint8_t> out) const
{
    if (m_fd < 0)
        return ReadResult::Error;
    const off_t offset = RecordOffset(n, out.size());
    if (offset < 0)
        return ReadResult::Absent;
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t r = ::pread(m_fd, out.data() + got, out.size() - got, offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return ReadResult::Error;
        if (r == 0)
            return ReadResult::Absent;
        got += static_cast<std::size_t>(r);
    }
    return ReadResult::Whole;
}

RecordBlocks RecordFile::blocks(int recordSize, long long maxRecords) const
{
    return RecordBlocks(m_fd, static_cast<std::size_t>(std::max(recordSize, 1)), maxRecords);
}

std::optional<std::vector<std::uint8_t>> RecordFile::readTail(int recordSize) const
{
    struct stat info = {};
    if (m_fd < 0 || recordSize <= 0 || ::fstat(m_fd, &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return std::vector<std::uint8_t>{};
    const off_t start = info.st_size - info.st_size % recordSize;
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(info.st_size - start));
    std::size_t got = 0;
    while (got < tail.size()) {
        const ssize_t r = ::pread(m_fd, tail.data() + got, tail.size() - got, start + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return std::nullopt;
        // The file shrank meanwhile: what is left of the tail is all there is.
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    tail.resize(got);
    return tail;
}

bool RecordFile::writeRecord(long long n, std::span<const std::uint8_t> bytes)
{
    const off_t offset = RecordOffset(n, bytes.size());
    if (m_fd < 0 || offset < 0)
        return false;
    ssize_t r;
    do
        r = ::pwrite(m_fd, bytes.data(), bytes.size(), offset);
    while (r < 0 && errno == EINTR);
    m_written = m_written || r > 0;
    return r == static_cast<ssize_t>(bytes.size());
}

bool RecordFile::close()
{
    if (m_fd < 0)
        return false;
    // A full disk may only show itself when the data is flushed; devices and pipes have nothing to sync.
    bool ok = !(m_regular && m_written) || ::fsync(m_fd) == 0;
    // The descriptor is gone after close() even when it reports an error, so it is never retried.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    return ok;
}

}  // namespace kilu
