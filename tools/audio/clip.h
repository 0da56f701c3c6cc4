#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

using Samples = std::vector<float>;

// Mono audio at one sample rate; samples are full scale at +-1.
struct Clip {
  int rate = 0;
  Samples samples;

  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Adds `source * gain` into `target` from `offset` on. A loop wraps what runs past its end
// round to its start, so that a note's tail sounds under the first bars; anything else
// drops the overhang.
inline void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain,
                    bool wrap) {
  const std::size_t size = target.size();
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    target[at] += source[i] * gain;
  }
}

}  // namespace audiogen
