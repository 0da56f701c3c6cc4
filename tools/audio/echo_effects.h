#pragma once

#include <cstddef>
#include <vector>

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

}  // namespace audiogen
