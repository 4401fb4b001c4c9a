// The stamps of replaced values.
#include "model/Stamped.h"

#include <atomic>

namespace kilu {

std::uint64_t NextStamp()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace kilu
