#pragma once

#include <cstddef>
#include <vector>

#include "clip.h"

namespace audiogen {

// A feedback delay whose repeats grow darker, a cheap stand-in for a room.
class Echo {
 public:
  Echo(std::size_t delay, float feedback, float damping);
  // Returns the repeats only (the wet signal).
  float Process(float x);

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
  float feedback_;
  float damping_;
  float low_ = 0;
};

// A small diffuse tail: three parallel combs into one all-pass (after Schroeder).
class Room {
 public:
  Room(int rate, float decay);
  float Process(float x);

 private:
  struct Line {
    std::vector<float> samples;
    std::size_t at = 0;
  };
  std::vector<Line> combs_;
  Line allpass_;
  float decay_;
};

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
