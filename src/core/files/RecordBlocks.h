// A record file read front to back in large blocks, holes skipped, in memory bounded by one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <sys/types.h>

namespace kilu {

// Bytes asked of the file at a time: a few system calls for a file of thousands of records, and
// still little memory beside the window's.
inline constexpr std::size_t RecordBlockBytes = std::size_t{1} << 20;

// Reads the records of an open file descriptor in order. Each step hands over either the whole
// records of one block (a record split between two reads is joined first) or a run of records in a
// hole of a sparse file, which reads as zero bytes and is stepped over without reading it. The
// descriptor stays the caller's.
class RecordBlocks {
  public:
    enum class Step {
        Records,  // records() holds the next whole records
        Zeros,    // zeroRecords() records of nothing but zero bytes follow, not read
        End,      // the file (or the records asked for) ended; tailBytes() were left of a record
        Error,    // a read failed; error() says why
    };

    // Records of recordSize bytes from the start of `fd`; at most maxRecords of them when it is not
    // negative (a file that grew meanwhile is read no further). A block holds at least one record.
    RecordBlocks(int fd, std::size_t recordSize, long long maxRecords = -1, std::size_t blockBytes = RecordBlockBytes);

    Step next();

    // After Records: the records read, a whole number of recordSize bytes.
    std::span<const std::uint8_t> records() const { return m_records; }
    // After Zeros: how many records the hole holds.
    long long zeroRecords() const { return m_zeroRecords; }
    // After End: the bytes after the last whole record (none when maxRecords stopped the reading).
    std::size_t tailBytes() const { return m_held; }
    // After Error: the errno of the failed read.
    int error() const { return m_error; }

  private:
    // The bytes left to read before maxRecords is reached, or -1 when there is no limit.
    long long bytesLeft() const;

    int m_fd;
    std::size_t m_recordSize;
    long long m_maxBytes;
    // Never more than the records asked for take, so a small file costs a small buffer.
    std::size_t m_blockSize;
    std::unique_ptr<std::uint8_t[]> m_block;
    off_t m_offset = 0;        // where in the file m_block[0] lies
    std::size_t m_held = 0;    // bytes of m_block read and not yet handed over
    std::size_t m_handed = 0;  // bytes of m_block handed over by the last Records step
    std::span<const std::uint8_t> m_records;
    long long m_zeroRecords = 0;
    bool m_holeLooked = false;
    int m_error = 0;
};

}  // namespace kilu
