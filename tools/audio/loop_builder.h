#pragma once

#include <cstddef>

#include "clip.h"

namespace audiogen {

// The echo and room that a loop's send bus goes through.
struct Space {
  double echo_beats = 0.75;
  float echo_feedback = 0.3f;
  float echo_damping = 0.4f;
  float echo_level = 0.3f;
  float room_decay = 0.7f;
  float room_level = 0.25f;
};

// Lays notes on the beat grid of a piece of whole bars. Everything wraps round the end, so
// the rendered loop is one period of endless play: its last sample runs into its first.
class LoopBuilder {
 public:
  // Throws std::invalid_argument unless a beat is a whole number of samples, so that the
  // bars, and the loop, have exact lengths.
  LoopBuilder(int rate, int bpm, int beats_per_bar, int bars);

  int rate() const { return rate_; }
  int beats_per_bar() const { return beats_per_bar_; }
  int bars() const { return bars_; }
  double BeatSeconds() const { return 60.0 / bpm_; }
  double BarSeconds() const { return BeatSeconds() * beats_per_bar_; }

  // Mixes `note` in from `beat` on, at `gain`, and `send` of that into the echo and room.
  void Place(const Samples& note, double beat, float gain, float send);

  // The dry mix plus the send's echo and room, both in their steady state.
  Clip Finish(const Space& space) const;

 private:
  int rate_;
  int bpm_;
  int beats_per_bar_;
  int bars_;
  std::size_t samples_per_beat_;
  Samples dry_;
  Samples send_;
};

}  // namespace audiogen
