#include "cues.h"

#include <cmath>
#include <numbers>

#include "apply_effect.h"
#include "biquad.h"
#include "echo_effects.h"
#include "envelope.h"
#include "noise.h"
#include "pitch.h"
#include "render.h"
#include "voices.h"

namespace audiogen {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

struct Hit {
  const char* note;
  double at;
  float velocity;
};

// A few notes struck at given times, with a touch of room, faded to silence at `seconds`.
template <typename Voice>
Clip Phrase(std::initializer_list<Hit> hits, double seconds, double fade, Voice voice) {
  Clip clip{kRate, Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f)};
  for (const Hit& hit : hits) {
    MixInto(clip.samples, voice(NoteFrequency(hit.note), hit.velocity),
            static_cast<std::size_t>(std::lround(hit.at * kRate)), 1.0f, false);
  }
  Room room(kRate, 0.6f);
  const Samples tail = Apply(room, clip.samples, false);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    clip.samples[i] =
        static_cast<float>((clip.samples[i] + 0.2f * tail[i]) * Tail(t, seconds, fade));
  }
  return clip;
}

}  // namespace

Clip SlidingCue() {
  constexpr double kSeconds = 0.2;
  Noise noise(7);
  // Two band-passes in a row: steeper skirts keep the hiss out of the whoosh.
  Biquad band = Biquad::BandPass(kRate, 700, 1.4);
  Biquad band2 = Biquad::BandPass(kRate, 700, 1.4);
  double phase = 0;
  return {kRate, Render(kRate, kSeconds, [&](double t) {
            const double rise = t / kSeconds;
            // Air through a glass tube: noise in a band that climbs, with a faint ringing
            // tone gliding up beside it.
            const double centre = 700 * std::pow(1800.0 / 700, rise);
            band.SetBandPass(kRate, centre, 1.4);
            band2.SetBandPass(kRate, centre, 1.4);
            const double air = band2.Process(band.Process(noise.Next()));
            phase += kTwoPi * 1300 * (1 + 0.2 * rise) / kRate;
            const double glass = 0.06 * std::sin(phase) + 0.025 * std::sin(2.76 * phase);
            return Swell(t, 0.07, kSeconds) * (air + glass);
          })};
}

Clip SwipeCue() {
  constexpr double kSeconds = 0.12;
  Noise noise(11);
  Biquad high = Biquad::HighPass(kRate, 1200, 0.7);
  Biquad low = Biquad::LowPass(kRate, 9000, 0.7);
  Biquad band = Biquad::BandPass(kRate, 3500, 0.8);
  return {kRate, Render(kRate, kSeconds, [&](double t) {
            const double paper = low.Process(high.Process(noise.Next()));
            const double crisp = band.Process(static_cast<float>(paper));
            // The page flutters as it turns.
            const double flutter = 0.75 + 0.25 * std::cos(kTwoPi * 45 * t);
            return Swell(t, 0.025, kSeconds) * flutter * flutter * (0.5 * paper + crisp);
          })};
}

Clip ClickCue() {
  constexpr double kSeconds = 0.035;
  Noise noise(3);
  Biquad band = Biquad::BandPass(kRate, 3000, 1.0);
  return {kRate, Render(kRate, kSeconds, [&](double t) {
            // A hard wood block's modes plus the knock of the striker.
            const double wood =
                std::sin(kTwoPi * 1750 * t) * Strike(t, 0.0003, 0.006) +
                0.45 * std::sin(kTwoPi * 1750 * 2.42 * t) * Strike(t, 0.0003, 0.003) +
                0.3 * std::sin(kTwoPi * 650 * t) * Strike(t, 0.0005, 0.01);
            const double knock = 0.6 * band.Process(noise.Next()) * Strike(t, 0.0002, 0.0008);
            return (wood + knock) * Tail(t, kSeconds, 0.008);
          })};
}

Clip Click2Cue() {
  constexpr double kSeconds = 0.03;
  return {kRate, Render(kRate, kSeconds, [&](double t) {
            // Lower and rounder than the wood: a slower attack and no knock.
            const double tick = std::sin(kTwoPi * 1250 * t) * Strike(t, 0.0008, 0.005) +
                                0.2 * std::sin(kTwoPi * 2500 * t) * Strike(t, 0.0008, 0.0025);
            return tick * Tail(t, kSeconds, 0.01);
          })};
}

Clip SuccessCue() {
  return Phrase({{"C5", 0.0, 0.9f}, {"E5", 0.085, 0.95f}, {"G5", 0.17, 1.0f}}, 0.9, 0.35,
                [](double f, float v) {
                  Samples bell = Bell(kRate, f, v);
                  MixInto(bell, Marimba(kRate, f, v), 0, 0.7f, false);
                  return bell;
                });
}

Clip RetryCue() {
  return Phrase({{"A4", 0.0, 0.6f}, {"E4", 0.2, 0.5f}}, 0.7, 0.3,
                [](double f, float v) { return Marimba(kRate, f, v); });
}

}  // namespace audiogen
