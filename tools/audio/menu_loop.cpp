#include <array>
#include <string_view>

#include "music.h"
#include "pitch.h"
#include "step_score.h"
#include "voices.h"

namespace audiogen {

Loop MenuLoop() {
  constexpr int kRate = 22050, kBpm = 98, kBeats = 4, kBars = 16;
  LoopBuilder loop(kRate, kBpm, kBeats, kBars);

  // Eighth notes. Two eight-bar phrases; the second climbs higher and ends on D, which
  // leaves a question that the return to the first bar answers.
  constexpr std::array<std::string_view, kBars> kMelody = {
      "E5 - G5 - A5 G5p E5 -", "D5 - - E5p - - - -",     //
      "C5 - E5 - G5 A5 - G5p", "E5 - - - D5 - C5p -",    //
      "A4 - C5 - D5 - E5p -",  "G5 - - E5 - D5p - -",    //
      "D5 - E5 G5 - A5 - -",   "G5 - - - - - D5p E5p",   //
      "G5 - A5 - C6 - A5p G5", "E5 - - D5p - - - -",     //
      "C5 - D5 E5 - G5 - E5p", "A5 - - - G5 - E5p -",    //
      "C5 - D5 - E5 - G5p -",  "A5 - G5p - E5 - D5p -",  //
      "E5 - - D5 - C5p - -",   "D5 - - - - - - -",       //
  };
  for (const Note& note : ReadSteps(kMelody, 8, kBeats)) {
    loop.Place(Marimba(kRate, note.frequency, note.velocity), note.beat, 0.42f, 0.35f);
  }

  // Two bars a chord: C add 9, A minor 7, F major 7, G 6/9 without its third.
  struct Harmony {
    std::string_view chord, root, fifth;
  };
  constexpr std::array<Harmony, 4> kHarmony = {{
      {"C3 G3 D4 E4", "C2", "G2"},
      {"A2 E3 G3 C4", "A1", "E2"},
      {"F3 A3 C4 E4", "F2", "C3"},
      {"G3 D4 E4 A4", "G2", "D3"},
  }};
  const double beat = loop.BeatSeconds();
  for (int bar = 0; bar < kBars; ++bar) {
    const Harmony& h = kHarmony[(bar / 2) % kHarmony.size()];
    const double start = bar * kBeats;
    if (bar % 2 == 0) {
      loop.Place(Pad(kRate, ReadChord(h.chord), 2 * loop.BarSeconds() - 0.5), start, 0.18f, 0.2f);
    }
    loop.Place(Bass(kRate, NoteFrequency(h.root), 1.6 * beat), start, 0.3f, 0.0f);
    loop.Place(Bass(kRate, NoteFrequency(h.fifth), 0.8 * beat), start + 2.5, 0.26f, 0.0f);
  }

  // A felt thump on one and three, a brush on every eighth, leaning on the off-beats.
  std::uint32_t seed = 1;
  for (int b = 0; b < kBars * kBeats; ++b) {
    if (b % 2 == 0) loop.Place(Thump(kRate), b, 0.22f, 0.0f);
    loop.Place(Shaker(kRate, seed++), b, 0.16f, 0.1f);
    loop.Place(Shaker(kRate, seed++), b + 0.5, 0.32f, 0.1f);
  }

  // A high bell at the head of each four-bar group, mostly heard through its echoes.
  constexpr std::array<std::string_view, 4> kSparkles = {"E6", "C6", "A5", "D6"};
  for (std::size_t i = 0; i < kSparkles.size(); ++i) {
    loop.Place(Bell(kRate, NoteFrequency(kSparkles[i]), 0.6f), 16.0 * i, 0.22f, 0.8f);
  }

  Space space;
  space.echo_beats = 0.75;  // a dotted eighth
  return {loop.Finish(space), kBpm, kBeats, kBars};
}

}  // namespace audiogen
