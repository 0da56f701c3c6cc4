/*
 * Synthesizes six instrument sounds as sample buffers. Each function fixes its constants first,
 * then hands Render a length in seconds and a lambda that turns a time t into one sample. The
 * lambdas shape sine waves or filtered noise with envelope factors from Strike, Tail and Sustain.
 * Five of them compute a sample from t alone; the one in Shaker also advances a noise source and a
 * filter, so its result depends on the order of the calls.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "biquad.h"
#include "envelope.h"
#include "noise.h"
#include "render.h"

namespace audiogen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Partials above this share of the sample rate would fold back as harsh aliases.
bool Audible(int rate, double frequency) {
  // The limit sits a little under half the rate, where folding starts: at 44100 samples per second
  // it is 19845 Hz against 22050 Hz.
  return frequency < 0.45 * rate;
}

}  // namespace

Samples Marimba(int rate, double frequency, float velocity) {
  // Low bars ring longer than high ones.
  const double ring = 0.5 * std::pow(440.0 / frequency, 0.35);
  // At 440 Hz ring is 0.5 and 6.5 * ring gives 3.25, so the cap of 3 seconds applies; at 880 Hz
  // ring is about 0.39 and the note lasts about 2.55 seconds.
  const double seconds = std::min(3.0, 6.5 * ring);
  struct Partial {
    double ratio, level, decay;
  };
  constexpr Partial kPartials[] = {{1.0, 1.0, 1.0}, {4.0, 0.22, 0.16}, {9.9, 0.07, 0.05}};
  // Applied only to partials above the fundamental, on top of the overall velocity factor, so a
  // harder strike raises the upper partials more than the fundamental.
  const double brightness = 0.35 + 0.65 * velocity;
  return Render(rate, seconds, [&](double t) {
    double sum = 0;
    for (const Partial& p : kPartials) {
      // At 44100 samples per second a 2093 Hz note loses its 9.9 partial, which would lie near
      // 20721 Hz.
      if (!Audible(rate, frequency * p.ratio)) continue;
      const double level = p.ratio > 1 ? p.level * brightness : p.level;
      sum += level * Strike(t, 0.002, ring * p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
    }
    return velocity * sum * Tail(t, seconds, 0.1);
  });
}

Samples Bell(int rate, double frequency, float velocity) {
  const double ring = 1.3 * std::pow(523.25 / frequency, 0.3);
  const double seconds = std::min(4.0, 5.0 * ring);
  // Less modulation on high notes keeps the sidebands below the folding point.
  const double depth = 1.3 * std::min(1.0, 900.0 / frequency);
  const double shimmer = Audible(rate, 2.76 * frequency) ? 0.12 : 0.0;
  return Render(rate, seconds, [&](double t) {
    // The modulation falls to 37% of its start after 0.25 s, so the bright onset settles towards a
    // plain sine.
    const double index = depth * std::exp(-t / 0.25);
    // The modulator runs at twice the pitch, which puts the sidebands on odd multiples of it: 1,
    // 3, 5 and so on.
    const double body =
        std::sin(kTwoPi * frequency * t + index * std::sin(kTwoPi * 2 * frequency * t));
    const double glint =
        shimmer * Strike(t, 0.001, ring * 0.3) * std::sin(kTwoPi * 2.76 * frequency * t);
    return velocity * (Strike(t, 0.003, ring) * body + glint) * Tail(t, seconds, 0.2);
  });
}

Samples Pad(int rate, const std::vector<double>& frequencies, double seconds) {
  constexpr double kAttack = 1.1;
  constexpr double kRelease = 1.6;
  constexpr double kHarmonics[] = {1.0, 0.28, 0.1, 0.04};
  constexpr double kDetune = 0.0012;  // about two cents either way: a slow chorus
  // Dividing by the square root keeps big chords from growing much louder than small ones: four
  // notes give 0.5.
  const double level = 1.0 / std::sqrt(static_cast<double>(frequencies.size()));
  return Render(rate, seconds + kRelease, [&](double t) {
    double sum = 0;
    for (std::size_t n = 0; n < frequencies.size(); ++n) {
      // Each note breathes at its own slow rate, so the chord moves a little.
      const double breath = 0.9 + 0.1 * std::sin(kTwoPi * (0.11 + 0.03 * n) * t + n);
      // A 440 Hz note becomes 439.47 and 440.53 Hz, which beat about once a second.
      for (double side : {1 - kDetune, 1 + kDetune}) {
        for (std::size_t h = 0; h < std::size(kHarmonics); ++h) {
          const double f = frequencies[n] * side * static_cast<double>(h + 1);
          if (!Audible(rate, f)) continue;
          // The offsets by n and h spread the starting phases, so the sines do not all set out
          // together.
          sum += breath * kHarmonics[h] * std::sin(kTwoPi * f * t + 0.7 * n + 1.3 * h);
        }
      }
    }
    return 0.5 * level * sum * Sustain(t, kAttack, seconds, kRelease);
  });
}

Samples Bass(int rate, double frequency, double seconds) {
  constexpr double kRelease = 0.15;
  return Render(rate, seconds + kRelease, [&](double t) {
    const double wave = std::sin(kTwoPi * frequency * t) +
                        0.3 * std::sin(kTwoPi * 2 * frequency * t) +
                        0.1 * std::sin(kTwoPi * 3 * frequency * t);
    return wave * Strike(t, 0.01, 1.0) * Sustain(t, 0.01, seconds, kRelease);
  });
}

Samples Shaker(int rate, std::uint32_t seed) {
  Noise noise(seed);
  Biquad high = Biquad::HighPass(rate, 4000, 0.7);
  constexpr double kSeconds = 0.09;
  return Render(rate, kSeconds, [&](double t) {
    return high.Process(noise.Next()) * Strike(t, 0.004, 0.018) * Tail(t, kSeconds, 0.02);
  });
}

Samples Thump(int rate) {
  constexpr double kSeconds = 0.4;
  // The pitch is 110 Hz at the start and about 72 Hz after 0.03 s. Multiplying that moving pitch
  // by t would bend the sound wrongly, hence the integral below.
  constexpr double kFloor = 50, kDrop = 60, kFall = 0.03;  // Hz, Hz, s
  return Render(rate, kSeconds, [&](double t) {
    // The phase integrates a pitch falling from kFloor + kDrop to kFloor.
    const double phase = kTwoPi * (kFloor * t + kDrop * kFall * (1 - std::exp(-t / kFall)));
    return std::sin(phase) * Strike(t, 0.003, 0.09) * Tail(t, kSeconds, 0.05);
  });
}

}  // namespace audiogen
