#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace audiogen {

struct Note {
  double beat = 0;  // from the start of the piece
  double frequency = 0;
  float velocity = 1;
};

// Reads a melody written one bar per string on an even grid of steps, tokens split by
// spaces: a note ("E5", "F#4"), a soft note ("E5p"), or a rest ("-"). Throws
// std::invalid_argument when a bar holds a different number of steps.
std::vector<Note> ReadSteps(std::span<const std::string_view> bars, int steps_per_bar,
                            int beats_per_bar);

// The frequencies of the notes of a chord written "C3 G3 D4 E4".
std::vector<double> ReadChord(std::string_view notes);

}  // namespace audiogen
