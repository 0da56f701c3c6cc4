#pragma once

#include "loop_builder.h"

namespace audiogen {

// A rendered loop and the grid it was built on.
struct Loop {
  Clip clip;
  int bpm = 0;
  int beats_per_bar = 0;
  int bars = 0;
};

// Calm and curious: C major pentatonic at 98 bpm, marimba over a soft pad, round bass and
// brushed percussion, 16 bars.
Loop MenuLoop();

// For long puzzles: slower and sparser, a bell every bar or two over long chords, no beat.
Loop GameLoop();

}  // namespace audiogen
