#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seeded uniform numbers. The mapping from the generator to a range is our own, so a seed
// gives the same sequence with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  float Value();

 private:
  std::mt19937 generator_;
};

}  // namespace engine
