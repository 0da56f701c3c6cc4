/*
 * Expands one seed into four state words and steps them with fixed 64-bit integer arithmetic, from
 * which Between draws its ranges.
 */
#include "levels/random.h"

#include <cassert>

namespace levels {
namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
  // SplitMix advances the local seed through its reference, so the four words differ and cannot
  // all be zero, a state the generator would never leave.
  for (std::uint64_t& word : s_) word = SplitMix(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return result;
}

int Random::Between(int low, int high) {
  assert(low <= high);
  // Widened before subtracting, so even the full int range cannot overflow; 0 to 99 gives a span
  // of 100.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  // The bias of a plain remainder over 64 bits is far below anything a level could show.
  return static_cast<int>(static_cast<std::int64_t>(low) +
                          static_cast<std::int64_t>(Next() % span));
}

}  // namespace levels
