/*
 * Mixes notes into two buffers of exactly one loop's length, one dry and one feeding the effects,
 * and joins them at the end. Finish reads both without changing them, so notes must be placed
 * before it, and it can run again with another Space.
 */
#include "loop_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "apply_effect.h"
#include "echo_effects.h"
#include "mastering.h"

namespace audiogen {

LoopBuilder::LoopBuilder(int rate, int bpm, int beats_per_bar, int bars)
    : rate_(rate), bpm_(bpm), beats_per_bar_(beats_per_bar), bars_(bars) {
  // At 22050 Hz, 84 bpm gives 1323000 / 84 = 15750 samples a beat; 110 bpm leaves a remainder and
  // throws.
  if (rate <= 0 || bpm <= 0 || (rate * 60) % bpm != 0) {
    throw std::invalid_argument(std::to_string(bpm) + " bpm is not a whole number of samples at " +
                                std::to_string(rate) + " Hz");
  }
  samples_per_beat_ = static_cast<std::size_t>(rate * 60 / bpm);
  const std::size_t length = samples_per_beat_ * beats_per_bar * bars;
  dry_.assign(length, 0.0f);
  send_.assign(length, 0.0f);
}

void LoopBuilder::Place(const Samples& note, double beat, float gain, float send) {
  // Beat 64 of a 64-beat loop lands on sample 0. The beat must not be negative.
  const auto at = static_cast<std::size_t>(std::lround(beat * samples_per_beat_)) % dry_.size();
  MixInto(dry_, note, at, gain, true);
  MixInto(send_, note, at, gain * send, true);
}

Clip LoopBuilder::Finish(const Space& space) const {
  Echo echo(static_cast<std::size_t>(std::lround(space.echo_beats * samples_per_beat_)),
            space.echo_feedback, space.echo_damping);
  Room room(rate_, space.room_decay);
  const Samples repeats = Apply(echo, send_, true);
  const Samples tail = Apply(room, send_, true);
  Clip clip{rate_, dry_};
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] += space.echo_level * repeats[i] + space.room_level * tail[i];
  }
  // Comes last, because the echo and room pass on any offset in the send.
  RemoveDc(clip.samples);
  return clip;
}

}  // namespace audiogen
