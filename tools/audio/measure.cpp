/*
 * Computes a clip's level figures without changing it. Loudness takes the longest path: a weighted
 * copy is cut into overlapping blocks, each reduced to its mean square, and two gating passes pick
 * the blocks that count. Averages are taken over power, and decibels serve only for the gates and
 * the result.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "apply_effect.h"
#include "biquad.h"

namespace audiogen {
namespace {

// The two K-weighting stages (a high shelf for the head, a high-pass for the ear), with
// the coefficients derived for any sample rate from the analogue prototypes.
class KWeighting {
 public:
  explicit KWeighting(int rate) {
    {
      constexpr double kFrequency = 1681.974450955533, kGainDb = 3.999843853973347,
                       kQ = 0.7071752369554196;
      // The tangent matches the analogue corner frequency to the digital one. It stays positive
      // only while the rate is above twice that frequency.
      const double k = std::tan(std::numbers::pi * kFrequency / rate);
      const double vh = std::pow(10.0, kGainDb / 20);
      const double vb = std::pow(vh, 0.4996667741545416);
      shelf_ = Biquad::FromCoefficients(vh + vb * k / kQ + k * k, 2 * (k * k - vh),
                                        vh - vb * k / kQ + k * k, 1 + k / kQ + k * k,
                                        2 * (k * k - 1), 1 - k / kQ + k * k);
    }
    {
      constexpr double kFrequency = 38.13547087602444, kQ = 0.5003270373238773;
      const double k = std::tan(std::numbers::pi * kFrequency / rate);
      // Divides the two feedback terms here, with 1 passed in its place, whereas the shelf above
      // passes its own a0.
      const double a0 = 1 + k / kQ + k * k;
      // The recommendation keeps the numerator at 1, -2, 1 unnormalised.
      high_pass_ =
          Biquad::FromCoefficients(1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0);
    }
  }

  float Process(float x) { return high_pass_.Process(shelf_.Process(x)); }

 private:
  Biquad shelf_;
  Biquad high_pass_;
};

// Needs a mean square above zero; 0.1 reads -10.691.
double BlockLoudness(double mean_square) {
  return -0.691 + 10 * std::log10(mean_square);
}

}  // namespace

// The floor turns silence into -240 dB instead of minus infinity.
double ToDb(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-12));
}
double FromDb(double db) {
  return std::pow(10.0, db / 20);
}

double PeakDbfs(const Samples& samples) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  return ToDb(peak);
}

double RmsDbfs(const Samples& samples) {
  double sum = 0;
  for (float x : samples) sum += static_cast<double>(x) * x;
  return ToDb(std::sqrt(sum / std::max<std::size_t>(samples.size(), 1)));
}

double DcOffset(const Samples& samples) {
  double sum = 0;
  for (float x : samples) sum += x;
  return sum / std::max<std::size_t>(samples.size(), 1);
}

double IntegratedLoudness(const Samples& samples, int rate, bool loop) {
  KWeighting weighting(rate);
  const Samples weighted = Apply(weighting, samples, loop);
  // A cue shorter than one block is measured as a single block.
  const std::size_t block = std::min(static_cast<std::size_t>(0.4 * rate), weighted.size());
  // At 22050 Hz a block is 8820 samples and a hop 2205, so one second holds 7 blocks. The minimum
  // of 1 keeps the loop below advancing when a block has fewer than four samples.
  const std::size_t hop = std::max<std::size_t>(block / 4, 1);
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= weighted.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) {
      sum += static_cast<double>(weighted[i]) * weighted[i];
    }
    blocks.push_back(sum / block);
  }
  const auto gated_mean = [&](double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (double power : blocks) {
      // Testing for power first keeps silent blocks away from the logarithm.
      if (power > 0 && BlockLoudness(power) > gate) {
        sum += power;
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  };
  const double ungated = gated_mean(-70);
  // Returns before the relative gate, which would take the logarithm of zero.
  if (ungated <= 0) return -std::numeric_limits<double>::infinity();
  // Blocks of 0.1 and 0.001 average 0.0505, or -13.66, so the gate is -23.66. The quieter block,
  // at -30.69, drops out and the result is -10.69.
  const double relative = gated_mean(BlockLoudness(ungated) - 10);
  return BlockLoudness(relative);
}

}  // namespace audiogen
