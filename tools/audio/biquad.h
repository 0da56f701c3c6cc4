#pragma once

namespace audiogen {

// A second-order filter section (the audio EQ cookbook's forms), direct form I.
class Biquad {
 public:
  static Biquad LowPass(double rate, double frequency, double q);
  static Biquad HighPass(double rate, double frequency, double q);
  static Biquad BandPass(double rate, double frequency, double q);
  // Any other response, from its coefficients (a0 divides out).
  static Biquad FromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);

  // Retunes a band-pass in place, keeping its state, for sweeps.
  void SetBandPass(double rate, double frequency, double q);

  float Process(float x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace audiogen
