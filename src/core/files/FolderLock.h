// An exclusive lock on a folder, so that programs changing the same file in it take turns.
#pragma once

#include <filesystem>

namespace kilu {

// flock(LOCK_EX) on the folder itself, held until destruction: it leaves no file of its own
// behind, and anyone may take the same lock to wait for a change in the folder to be done.
class FolderLock {
  public:
    // Waits for the lock, LockWaitLimit at most. Not locked when the folder cannot be opened for
    // reading or its file system does not lock folders (NFS without local locks): the caller then
    // goes on without it, as a record file's writer does. Not locked and busy when another holder
    // kept it through the wait: the caller then changes nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool locked() const { return m_locked; }
    bool busy() const { return m_busy; }

    // Forces the folder's entries, a rename in it for one, to the disk. False only when the file
    // system reports an error; true also when the folder could not be opened or its file system
    // does not sync folders.
    bool sync() const;

  private:
    int m_fd = -1;
    bool m_locked = false;
    bool m_busy = false;
};

}  // namespace kilu
