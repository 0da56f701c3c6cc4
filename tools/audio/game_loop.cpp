#include <array>
#include <string_view>

#include "music.h"
#include "pitch.h"
#include "step_score.h"
#include "voices.h"

namespace audiogen {

Loop GameLoop() {
  constexpr int kRate = 22050, kBpm = 84, kBeats = 4, kBars = 16;
  LoopBuilder loop(kRate, kBpm, kBeats, kBars);

  // Quarter notes, A minor pentatonic; every fourth bar rests so that the echoes carry it.
  constexpr std::array<std::string_view, kBars> kMelody = {
      "A4 - - E5", "- - D5p -", "C5 - - -",   "- - - -",    //
      "G4 - - C5", "- - D5p -", "E5 - - -",   "- - G4p -",  //
      "A4 - - C5", "- E5p - -", "D5 - - -",   "- - - -",    //
      "G4 - - D5", "- - E5p -", "D5 - C5p -", "- - - -",
  };
  for (const Note& note : ReadSteps(kMelody, 4, kBeats)) {
    loop.Place(Bell(kRate, note.frequency, note.velocity), note.beat, 0.4f, 0.55f);
  }

  // Four bars a chord: A minor 7, C 6/9, F major 7, G 6/9 without its third.
  struct Harmony {
    std::string_view chord, root;
  };
  constexpr std::array<Harmony, 4> kHarmony = {{
      {"A3 C4 E4 G4", "A1"},
      {"C3 G3 A3 D4 E4", "C2"},
      {"F3 A3 C4 E4", "F2"},
      {"G3 D4 E4 A4", "G2"},
  }};
  const double beat = loop.BeatSeconds();
  for (std::size_t i = 0; i < kHarmony.size(); ++i) {
    const double start = 16.0 * i;
    loop.Place(Pad(kRate, ReadChord(kHarmony[i].chord), 4 * loop.BarSeconds() - 0.6), start, 0.2f,
               0.25f);
    loop.Place(Bass(kRate, NoteFrequency(kHarmony[i].root), 6 * beat), start, 0.3f, 0.0f);
    loop.Place(Bass(kRate, NoteFrequency(kHarmony[i].root), 4 * beat), start + 8, 0.22f, 0.0f);
  }

  // The faintest brush on two and four keeps time without a beat to tire of.
  std::uint32_t seed = 101;
  for (int b = 1; b < kBars * kBeats; b += 2) loop.Place(Shaker(kRate, seed++), b, 0.12f, 0.2f);

  Space space;
  space.echo_beats = 1.5;  // a dotted quarter
  space.echo_feedback = 0.4f;
  space.echo_damping = 0.55f;
  space.echo_level = 0.35f;
  space.room_decay = 0.72f;
  space.room_level = 0.3f;
  return {loop.Finish(space), kBpm, kBeats, kBars};
}

}  // namespace audiogen
