// Seeding the game's random generator from the clock.
#include "game/RandomSource.h"

#include <chrono>

namespace kilu {

RandomSource::RandomSource()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq sequence{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    m_engine.seed(sequence);
}

}  // namespace kilu
