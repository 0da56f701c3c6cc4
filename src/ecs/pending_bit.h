#pragma once

#include <cstdint>

namespace ecs {

// A schedule's bit for one of its steps, and the bit of that schedule in the one that
// holds it: raising it marks the step, and every schedule around it, as having work.
struct PendingBit {
  std::uint64_t* word = nullptr;
  std::uint64_t bit = 0;
  const PendingBit* up = nullptr;

  void Raise() const {
    for (const PendingBit* p = this; p && p->word; p = p->up) *p->word |= p->bit;
  }
};

}  // namespace ecs
