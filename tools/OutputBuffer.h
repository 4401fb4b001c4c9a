// Output to a file descriptor through a buffer of its own, so that every failed write is seen and named.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kilu {

class OutputBuffer {
  public:
    // Writes to `fd`, which stays open; at most `capacity` bytes wait in the buffer.
    explicit OutputBuffer(int fd, std::size_t capacity = 1 << 16);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Adds `text`, writing the buffer out whenever it fills. Once a write failed nothing more is
    // written and the text is dropped.
    void write(std::string_view text);
    // Writes out whatever waits. False when this or an earlier write failed.
    bool flush();

    bool pending() const { return !m_buffer.empty(); }
    bool failed() const { return m_error != 0; }
    // The errno of the first failed write, 0 while none failed.
    int error() const { return m_error; }

  private:
    int m_fd;
    std::size_t m_capacity;
    std::string m_buffer;
    int m_error = 0;
};

}  // namespace kilu
