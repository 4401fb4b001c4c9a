// Buffered writes to a descriptor that keep the first error.
#include "tools/OutputBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace kilu {

OutputBuffer::OutputBuffer(int fd, std::size_t capacity) : m_fd(fd), m_capacity(capacity == 0 ? 1 : capacity)
{
    m_buffer.reserve(m_capacity);
}

void OutputBuffer::write(std::string_view text)
{
    while (!text.empty() && !failed()) {
        const std::size_t room = m_capacity - m_buffer.size();
        const std::size_t taken = text.size() < room ? text.size() : room;
        m_buffer.append(text.substr(0, taken));
        text.remove_prefix(taken);
        if (m_buffer.size() == m_capacity)
            flush();
    }
}

bool OutputBuffer::flush()
{
    std::size_t done = 0;
    while (done < m_buffer.size() && !failed()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            // A write that takes nothing without an error would loop for ever; call it a full device.
            m_error = written < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(written);
    }
    m_buffer.clear();
    return !failed();
}

}  // namespace kilu
