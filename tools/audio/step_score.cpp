/*
 * Turns text scores into timed notes and chords into frequencies. Both readers split on spaces and
 * leave the spelling of notes to NoteFrequency, whose exceptions pass through to the caller.
 */
#include "step_score.h"

#include <stdexcept>
#include <string>

#include "pitch.h"

namespace audiogen {
namespace {

constexpr float kSoftVelocity = 0.55f;

// The tokens are views into the text, which must outlive them. Runs of spaces yield no empty
// tokens.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // The last token has no space after it, so find returns npos and the minimum cuts it to the
    // text's end.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    tokens.push_back(text.substr(start, end - start));
    at = end;
  }
  return tokens;
}

}  // namespace

std::vector<Note> ReadSteps(std::span<const std::string_view> bars, int steps_per_bar,
                            int beats_per_bar) {
  std::vector<Note> notes;
  const double beats_per_step = static_cast<double>(beats_per_bar) / steps_per_bar;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const auto steps = Tokens(bars[bar]);
    if (steps.size() != static_cast<std::size_t>(steps_per_bar)) {
      throw std::invalid_argument("bar " + std::to_string(bar + 1) + " has " +
                                  std::to_string(steps.size()) + " steps, not " +
                                  std::to_string(steps_per_bar));
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
      std::string_view token = steps[step];
      if (token == "-") continue;
      float velocity = 1;
      if (token.back() == 'p') {
        velocity = kSoftVelocity;
        token.remove_suffix(1);
      }
      // With 4 beats in 8 steps, step 3 of bar 1, both counted from 0, falls on beat 4 + 1.5 =
      // 5.5.
      notes.push_back({static_cast<double>(bar * beats_per_bar) + step * beats_per_step,
                       NoteFrequency(token), velocity});
    }
  }
  return notes;
}

std::vector<double> ReadChord(std::string_view notes) {
  std::vector<double> frequencies;
  // Rests and the soft mark are not understood here: "-" or "E5p" throws.
  for (std::string_view token : Tokens(notes)) frequencies.push_back(NoteFrequency(token));
  return frequencies;
}

}  // namespace audiogen
