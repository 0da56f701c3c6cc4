#pragma once

#include "clip.h"

namespace audiogen {

// Level figures of mono audio; decibels are relative to full scale (+-1).
double PeakDbfs(const Samples& samples);
double RmsDbfs(const Samples& samples);
double DcOffset(const Samples& samples);

// Integrated loudness in LUFS after ITU-R BS.1770 for one channel: K-weighting, 400 ms
// blocks overlapping by 75 %, the absolute gate at -70 LUFS and the relative gate 10 LU
// below the mean. A loop is weighted as it plays, its end running on into its start.
double IntegratedLoudness(const Samples& samples, int rate, bool loop);

double ToDb(double amplitude);
double FromDb(double db);

}  // namespace audiogen
