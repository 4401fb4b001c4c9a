// Taking a file's flock within a bounded wait, so that a holder that never lets go cannot hang the game.
#pragma once

#include <chrono>

namespace kilu {

// How long a save waits for another program's lock before it gives up and says so.
inline constexpr std::chrono::milliseconds LockWaitLimit{3000};

enum class LockTaken { Taken, Unsupported, Busy };

// flock(LOCK_EX) on fd, tried without blocking every few milliseconds for at most `limit`. Taken
// when held (until fd is closed); Unsupported when the file system does not lock (the caller goes
// on without the lock); Busy when someone else still held it at the end of the wait.
LockTaken TakeLock(int fd, std::chrono::milliseconds limit = LockWaitLimit);

}  // namespace kilu
