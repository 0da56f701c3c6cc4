#include "engine/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Reject the top of the generator's range that would make some values likelier.
  constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32;
  const std::uint64_t limit = kOutcomes - kOutcomes % span;
  std::uint64_t draw = 0;
  do {
    draw = generator_();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  return static_cast<float>(generator_() >> 8) / static_cast<float>(1 << 24);
}

}  // namespace engine
