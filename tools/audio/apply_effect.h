#pragma once

#include <cstddef>

#include "clip.h"

namespace audiogen {

// Runs `effect` over `input` and returns its output. For a loop the input is played twice
// and the second pass kept: the effect's memory then holds the loop's own end, so the
// repeats cross the seam as they would in endless play.
template <typename Effect>
Samples Apply(Effect& effect, const Samples& input, bool loop) {
  if (loop) {
    for (float x : input) effect.Process(x);
  }
  Samples output(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) output[i] = effect.Process(input[i]);
  return output;
}

}  // namespace audiogen
