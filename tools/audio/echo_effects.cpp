/*
 * Works one sample per call on ring buffers, reading each slot before overwriting it, so the
 * output lags the input by a buffer's length. The buffers and positions carry over between calls,
 * so a signal must pass through one object in order.
 */
#include "echo_effects.h"

#include <array>

namespace audiogen {

Echo::Echo(std::size_t delay, float feedback, float damping)
    : line_(delay, 0.0f), feedback_(feedback), damping_(damping) {}

float Echo::Process(float x) {
  const float delayed = line_[at_];
  // One-pole low-pass in the loop: each repeat loses a little more treble.
  low_ += (delayed - low_) * (1.0f - damping_);
  // The input enters undamped: with feedback 0.4 and damping 0, an impulse of 1 returns as 1, 0.4,
  // 0.16.
  line_[at_] = x + low_ * feedback_;
  at_ = (at_ + 1) % line_.size();
  return delayed;
}

Room::Room(int rate, float decay) : decay_(decay) {
  // Mutually prime lengths so that the combs' ripples do not line up.
  constexpr std::array<double, 3> kCombSeconds = {0.0297, 0.0371, 0.0411};
  for (double seconds : kCombSeconds) {
    combs_.push_back({std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f)});
  }
  allpass_.samples.assign(static_cast<std::size_t>(0.005 * rate), 0.0f);
}

float Room::Process(float x) {
  float sum = 0;
  for (Line& comb : combs_) {
    const float delayed = comb.samples[comb.at];
    comb.samples[comb.at] = x + delayed * decay_;
    comb.at = (comb.at + 1) % comb.samples.size();
    sum += delayed;
  }
  sum /= static_cast<float>(combs_.size());
  constexpr float kDiffusion = 0.5f;
  const float delayed = allpass_.samples[allpass_.at];
  const float fed = sum + delayed * kDiffusion;
  allpass_.samples[allpass_.at] = fed;
  allpass_.at = (allpass_.at + 1) % allpass_.samples.size();
  // The same factor feeding back and, negated, forward keeps the all-pass's gain flat at every
  // frequency.
  return delayed - fed * kDiffusion;
}

}  // namespace audiogen
