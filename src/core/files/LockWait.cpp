// The bounded wait for an flock, by polling with LOCK_NB.
#include "files/LockWait.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace kilu {

LockTaken TakeLock(int fd, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + limit;
    // Short sleeps at first, so that a lock let go soon is taken soon; longer ones after, so that a
    // long wait costs little.
    std::chrono::milliseconds pause{2};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return LockTaken::Taken;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return LockTaken::Unsupported;
        const Clock::time_point now = Clock::now();
        if (now >= end)
            return LockTaken::Busy;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
}

}  // namespace kilu
