#pragma once

#include <cmath>
#include <cstddef>

#include "clip.h"

namespace audiogen {

// Samples `wave(t)` (t in seconds) over `seconds` at `rate`.
template <typename Wave>
Samples Render(int rate, double seconds, Wave wave) {
  Samples samples(static_cast<std::size_t>(std::lround(seconds * rate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(wave(static_cast<double>(i) / rate));
  }
  return samples;
}

}  // namespace audiogen
