#pragma once

#include <cstdint>

namespace levels {

// A small random stream with a fixed algorithm (xoshiro256**, seeded through splitmix64), so
// that one seed gives the same numbers with every compiler, standard library and target.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // A whole number in [low, high]; `low` <= `high`.
  int Between(int low, int high);
  // True with a chance of `percent` in 100.
  bool Chance(int percent) { return Between(0, 99) < percent; }

 private:
  std::uint64_t s_[4];
};

}  // namespace levels
