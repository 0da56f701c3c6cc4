/*
 * Parses a letter, an optional accidental and one octave digit into a MIDI number, then a
 * frequency.
 */
#include "pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace audiogen {

double NoteFrequency(std::string_view name) {
  const auto fail = [&] { throw std::invalid_argument("not a note: " + std::string(name)); };
  if (name.size() < 2) fail();
  constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') fail();
  int semitone = kSemitone[letter - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // The length test comes first, so "C#" fails before reading past its end.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') fail();
  const int octave = name[at] - '0';
  // C5 gives 12 * 6 + 0 = 72, about 523.25 Hz.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace audiogen
