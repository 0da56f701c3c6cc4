#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clip.h"

namespace audiogen {

struct VorbisSettings {
  float quality = 0.4f;  // libvorbis VBR quality, -0.1 .. 1
  // Fixed, so that the same samples always make the same bytes.
  std::uint32_t serial = 0x534C4142;
  std::string title;
  // Adds LOOPSTART/LOOPLENGTH comments covering the whole clip, which players such as
  // SDL2_mixer use to loop on the exact sample.
  bool loop = false;
};

// One channel of Ogg Vorbis. The encoder reads the same 16-bit values a WAV would hold.
// Throws std::runtime_error when libvorbis refuses the settings.
std::vector<std::uint8_t> EncodeOggVorbis(const Clip& clip, const VorbisSettings& settings);

}  // namespace audiogen
