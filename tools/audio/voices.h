#pragma once

#include <cstdint>
#include <vector>

#include "clip.h"

namespace audiogen {

// The instruments, each rendering one note from silence back to silence.

// A wooden bar struck by a soft mallet: partials at 1, 4 and 10 times the pitch, the upper
// ones dying fast. Velocity also sets how bright the strike is.
Samples Marimba(int rate, double frequency, float velocity);

// A soft bell (FM, harmonic ratio) with a faint inharmonic partial for shimmer.
Samples Bell(int rate, double frequency, float velocity);

// A chord held for `seconds` with slow swells, detuned pairs and gentle harmonics.
Samples Pad(int rate, const std::vector<double>& frequencies, double seconds);

// A round bass note, mostly sine, held for `seconds`.
Samples Bass(int rate, double frequency, double seconds);

// A short brush of high noise.
Samples Shaker(int rate, std::uint32_t seed);

// A soft, low felt thump (a sine falling in pitch).
Samples Thump(int rate);

}  // namespace audiogen
