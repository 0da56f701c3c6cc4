#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

// Amplitude shapes over time in seconds. All of them start at zero, so that no note
// begins with a step.

// A linear rise over `attack`, then an exponential decay with time constant `tau`.
inline double Strike(double t, double attack, double tau) {
  if (t < 0) return 0;
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / tau);
}

// A raised-cosine rise to 1 at `peak`, then a raised-cosine fall to 0 at `end`.
inline double Swell(double t, double peak, double end) {
  if (t <= 0 || t >= end) return 0;
  if (t < peak) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / peak);
  return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - peak) / (end - peak));
}

// Smooth rise over `attack`, hold until `length`, smooth fall over `release`.
inline double Sustain(double t, double attack, double length, double release) {
  if (t <= 0) return 0;
  const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
  if (t <= length) return rise;
  const double after = t - length;
  if (after >= release) return 0;
  return rise * (0.5 + 0.5 * std::cos(std::numbers::pi * after / release));
}

// 1 until `fade` before `end`, then a raised-cosine fall to 0 at `end`: closes a note or a
// cue exactly on silence whatever its decay left.
inline double Tail(double t, double end, double fade) {
  if (t >= end) return 0;
  if (t <= end - fade) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * (end - t) / fade);
}

}  // namespace audiogen
