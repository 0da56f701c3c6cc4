/*
 * Builds second-order filters from a frequency and a Q. The factories turn these into six
 * coefficients, Set scales them so that a0 becomes 1, and Process runs one sample at a time,
 * carrying the last two inputs and outputs. One instance therefore serves one signal, fed in
 * order.
 */
#include "biquad.h"

#include <cmath>
#include <numbers>

namespace audiogen {
namespace {

struct Terms {
  double cosw;
  double alpha;
};

// At a quarter of the rate, w is pi/2, so cosw is 0 and alpha is 1 / (2q). Neither rate nor q may
// be zero.
Terms TermsFor(double rate, double frequency, double q) {
  const double w = 2 * std::numbers::pi * frequency / rate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double rate, double frequency, double q) {
  const auto [c, alpha] = TermsFor(rate, frequency, q);
  Biquad filter;
  // The b terms and the a terms both sum to 2(1 - c), so a constant input settles at gain 1.
  filter.Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return filter;
}

Biquad Biquad::HighPass(double rate, double frequency, double q) {
  const auto [c, alpha] = TermsFor(rate, frequency, q);
  Biquad filter;
  filter.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return filter;
}

Biquad Biquad::BandPass(double rate, double frequency, double q) {
  Biquad filter;
  filter.SetBandPass(rate, frequency, q);
  return filter;
}

Biquad Biquad::FromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad filter;
  filter.Set(b0, b1, b2, a0, a1, a2);
  return filter;
}

void Biquad::SetBandPass(double rate, double frequency, double q) {
  // Constant 0 dB peak gain, so that a sweep does not change the level.
  const auto [c, alpha] = TermsFor(rate, frequency, q);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Leaves the sample history alone, which lets a sweep retune the filter in mid-signal.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older slot is filled first, or x1_ would be overwritten before x2_ takes it.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace audiogen
