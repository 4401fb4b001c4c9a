// A file of fixed-size records, opened for one operation and read or written a whole record at a time.
#pragma once

#include "files/RecordBlocks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace kilu {

class RecordFile {
  public:
    enum class ReadResult { Whole, Absent, Error };

    // Read-only, so a write-protected file can still be read. Not open when the file is missing,
    // unreadable or not a regular file (a directory, a named pipe, a device); never blocks.
    static RecordFile openForReading(const std::filesystem::path& file);
    // Write-only, created when missing; never O_APPEND, so a short tail can be overwritten. Not open
    // when the file can neither be opened nor created, or is not a regular file, nor (and busy) when
    // another holder kept the lock through LockWaitLimit; never blocks but for that wait.
    static RecordFile openForWriting(const std::filesystem::path& file);
    // Read and write, created when missing, under the same lock as openForWriting, held until close:
    // what is read can be acted on before anyone else writes. Not open when the file cannot be
    // opened so (unreadable, say) or is not a regular file, nor (and busy) when the lock stayed
    // another's as for openForWriting; never blocks but for the lock's bounded wait.
    static RecordFile openForUpdate(const std::filesystem::path& file);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    bool isOpen() const { return m_fd >= 0; }
    // Not open because another holder kept the file's lock through the wait.
    bool busy() const { return m_busy; }

    // Whole records of recordSize bytes; a shorter tail does not count. -1 when the size cannot be
    // had. Anything but a regular file holds no records.
    long long recordCount(int recordSize) const;

    // Reads record n of out.size() bytes. Absent when the record is not wholly in the file
    // (n < 0 included); Error for an input/output error.
    ReadResult readRecord(long long n, std::span<std::uint8_t> out) const;

    // The file's records read front to back in blocks (RecordBlocks), at most maxRecords of them
    // when it is not negative. The reader uses this file's descriptor: it is not to outlive the file.
    RecordBlocks blocks(int recordSize, long long maxRecords) const;

    // The bytes after the last whole record of recordSize bytes (a write cut short leaves them), at
    // most recordSize - 1 of them; nullopt when the size cannot be had or the read fails.
    std::optional<std::vector<std::uint8_t>> readTail(int recordSize) const;

    // Writes record n of bytes.size() bytes in one write call, so a concurrent writer can never
    // interleave with it. True only when every byte was taken.
    bool writeRecord(long long n, std::span<const std::uint8_t> bytes);

    // Flushes what was written to the disk and closes. False when either fails.
    bool close();

  private:
    explicit RecordFile(int fd);
    // Takes the writers' lock, or closes the file and marks it busy.
    void lock();

    int m_fd = -1;
    bool m_regular = false;
    bool m_written = false;
    bool m_busy = false;
};

}  // namespace kilu
