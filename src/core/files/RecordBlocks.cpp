// Block reads of record files, with the holes of sparse files stepped over.
#include "files/RecordBlocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace kilu {
namespace {

// Where the data after `offset` starts again past a hole of the file; `offset` itself when there is
// no hole there or when the file system cannot tell.
off_t EndOfHole(int fd, off_t offset)
{
#ifdef SEEK_DATA
    const off_t data = ::lseek(fd, offset, SEEK_DATA);
    if (data >= 0)
        return data;
    struct stat info = {};
    if (errno == ENXIO && ::fstat(fd, &info) == 0 && info.st_size > offset)
        return info.st_size;  // no data after `offset`: a hole to the end
#else
    // A system that cannot find holes (emscripten's file system) keeps no sparse files either.
    (void)fd;
#endif
    return offset;
}

// Where the next hole of the file starts from `offset` on (its end when there is none); -1 when the
// file system cannot tell.
off_t StartOfHole(int fd, off_t offset)
{
#ifdef SEEK_HOLE
    return ::lseek(fd, offset, SEEK_HOLE);
#else
    (void)fd;
    (void)offset;
    return -1;
#endif
}

}  // namespace

RecordBlocks::RecordBlocks(int fd, std::size_t recordSize, long long maxRecords, std::size_t blockBytes)
    : m_fd(fd), m_recordSize(std::max<std::size_t>(recordSize, 1)), m_maxBytes(-1)
{
    if (maxRecords >= 0) {
        const long long most = std::numeric_limits<long long>::max() / static_cast<long long>(m_recordSize);
        m_maxBytes = std::min(maxRecords, most) * static_cast<long long>(m_recordSize);
    }
    m_blockSize = std::max(blockBytes, m_recordSize);
    if (m_maxBytes >= 0)
        m_blockSize = std::max(m_recordSize, std::min(m_blockSize, static_cast<std::size_t>(m_maxBytes)));
    // Left unset (no value-initialising "()"): every byte handed over was read first.
    m_block.reset(new std::uint8_t[m_blockSize]);
}

long long RecordBlocks::bytesLeft() const
{
    return m_maxBytes < 0 ? -1 : m_maxBytes - static_cast<long long>(m_offset) - static_cast<long long>(m_held);
}

RecordBlocks::Step RecordBlocks::next()
{
    m_records = {};
    if (m_handed > 0) {
        // Less than a record is left over: it becomes the start of the next block.
        std::memmove(m_block.get(), m_block.get() + m_handed, m_held - m_handed);
        m_offset += static_cast<off_t>(m_handed);
        m_held -= m_handed;
        m_handed = 0;
    }
    const auto recordSize = static_cast<long long>(m_recordSize);
    // What is left fits one block: it is read in one go, holes or not, without asking where they lie.
    const bool holesMatter =
        m_maxBytes < 0 || m_maxBytes - static_cast<long long>(m_offset) > static_cast<long long>(m_blockSize);
    if (holesMatter && m_held == 0 && !m_holeLooked) {
        // Looked for once at each record boundary reached with nothing held, so one block read
        // follows a step over a hole.
        m_holeLooked = true;
        long long zeros = (EndOfHole(m_fd, m_offset) - m_offset) / recordSize;
        if (m_maxBytes >= 0)
            zeros = std::min(zeros, bytesLeft() / recordSize);
        if (zeros > 0) {
            m_offset += static_cast<off_t>(zeros * recordSize);
            m_zeroRecords = zeros;
            return Step::Zeros;
        }
    }
    m_holeLooked = false;
    for (;;) {
        std::size_t want = m_blockSize - m_held;
        if (m_maxBytes >= 0)
            want = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(want), bytesLeft()));
        if (want == 0)
            return Step::End;
        // A read ends where a hole begins, but for what completes a record held: the hole's whole
        // records are then stepped over at the next record boundary instead of read.
        const off_t at = m_offset + static_cast<off_t>(m_held);
        const off_t dataEnd = holesMatter ? StartOfHole(m_fd, at) : -1;
        if (dataEnd >= at) {
            const auto data = static_cast<unsigned long long>(std::max<off_t>(dataEnd - at, 0));
            const std::size_t atLeast = m_recordSize - m_held;
            want = std::min<std::size_t>(want, std::max<unsigned long long>(data, atLeast));
        }
        const ssize_t got = ::pread(m_fd, m_block.get() + m_held, want, m_offset + static_cast<off_t>(m_held));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = errno;
            return Step::Error;
        }
        // The end of the file: what is held is a partial record.
        if (got == 0)
            return Step::End;
        m_held += static_cast<std::size_t>(got);
        const std::size_t whole = m_held / m_recordSize * m_recordSize;
        if (whole > 0) {
            m_handed = whole;
            m_records = std::span<const std::uint8_t>(m_block.get(), whole);
            return Step::Records;
        }
    }
}

}  // namespace kilu
