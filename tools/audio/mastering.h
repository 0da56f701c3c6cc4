#pragma once

#include <cstdint>
#include <vector>

#include "clip.h"

namespace audiogen {

void Scale(Samples& samples, double gain);

// Scales so that the highest peak sits at `peak_dbfs`.
void NormalisePeak(Samples& samples, double peak_dbfs);

// Scales so that the integrated loudness reads `lufs`.
void NormaliseLoudness(Samples& samples, int rate, double lufs, bool loop);

// Rounds off the few peaks above `knee_db` so that none passes `ceiling_db`. It holds no
// state, so a loop stays seamless.
void SoftLimit(Samples& samples, double knee_db, double ceiling_db);

// Removes the mean (a loop stays periodic, as it would not through a filter).
void RemoveDc(Samples& samples);

// 16-bit samples, rounded to nearest; the one quantisation every file format shares.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

}  // namespace audiogen
