#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clip.h"

namespace audiogen {

enum class Container { kWav, kOggVorbis };

// One shipped sound: its name (the engine's resource name), how it is stored and the
// mastered samples that go into the file.
struct AudioAsset {
  std::string name;
  Container container = Container::kWav;
  Clip clip;
  // Loops only: the length of one bar in samples (the loop is a whole number of them).
  std::size_t bar_samples = 0;

  std::string FileName() const;
  bool IsLoop() const { return bar_samples != 0; }
};

// Music loudness: the menu's at about -16 LUFS, the board's, heard for far longer, a little
// lower. (Cues are mastered by peak, each under -3 dBFS.)
inline constexpr double kMenuMusicLufs = -16.0;
inline constexpr double kGameMusicLufs = -18.0;

// Renders and masters every sound, in a fixed order.
std::vector<AudioAsset> RenderAudioAssets();

// The bytes of the file that holds `asset`.
std::vector<std::uint8_t> EncodeAsset(const AudioAsset& asset);

}  // namespace audiogen
