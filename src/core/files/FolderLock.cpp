// The folder lock over a descriptor of the folder.
#include "files/FolderLock.h"

#include "files/LockWait.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kilu {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    do
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return;
    const LockTaken taken = TakeLock(m_fd);
    m_locked = taken == LockTaken::Taken;
    m_busy = taken == LockTaken::Busy;
}

FolderLock::~FolderLock()
{
    // Closing the only descriptor of the open folder gives the lock up.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderLock::sync() const
{
    return m_fd < 0 || ::fsync(m_fd) == 0 || errno == EINVAL;
}

}  // namespace kilu
