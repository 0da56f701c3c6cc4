/*
 * Changes samples in place, by a gain measured from the clip itself, a curve applied sample by
 * sample or an offset, and converts them to 16 bits.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "measure.h"

namespace audiogen {

void Scale(Samples& samples, double gain) {
  for (float& x : samples) x = static_cast<float>(x * gain);
}

// A peak at -6 dBFS with a target of -1 gets +5 dB, a factor of about 1.78.
void NormalisePeak(Samples& samples, double peak_dbfs) {
  Scale(samples, FromDb(peak_dbfs - PeakDbfs(samples)));
}

void NormaliseLoudness(Samples& samples, int rate, double lufs, bool loop) {
  Scale(samples, FromDb(lufs - IntegratedLoudness(samples, rate, loop)));
}

void SoftLimit(Samples& samples, double knee_db, double ceiling_db) {
  const double knee = FromDb(knee_db);
  // The ceiling must lie above the knee, as this divides below. With knee 0.5 and ceiling 1, a
  // sample of 1 becomes 0.5 + 0.5 * tanh(1), about 0.88.
  const double room = FromDb(ceiling_db) - knee;
  for (float& x : samples) {
    const double level = std::abs(x);
    if (level <= knee) continue;
    // tanh leaves the knee at slope 1 and flattens towards the ceiling.
    x = static_cast<float>(std::copysign(knee + room * std::tanh((level - knee) / room), x));
  }
}

void RemoveDc(Samples& samples) {
  const double mean = DcOffset(samples);
  for (float& x : samples) x = static_cast<float>(x - mean);
}

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float x) {
    // Clamping before the cast keeps samples beyond full scale from wrapping round: 1.1 becomes
    // 32767.
    return static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0), -32768l, 32767l));
  });
  return pcm;
}

}  // namespace audiogen
