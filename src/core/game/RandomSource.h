// The game's pseudo-random generator: a uniform integer 0 .. n-1, seeded once.
#pragma once

#include <cstdint>
#include <random>

namespace kilu {

class RandomSource {
  public:
    // Seeds from the clock.
    RandomSource();
    explicit RandomSource(std::uint32_t seed) : m_engine(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

  private:
    std::mt19937 m_engine;
};

}  // namespace kilu
