#pragma once

#include <cstdint>
#include <vector>

#include "clip.h"

namespace audiogen {

// A RIFF WAVE file: 16-bit PCM, one channel, at the clip's rate.
std::vector<std::uint8_t> EncodeWav(const Clip& clip);

}  // namespace audiogen
