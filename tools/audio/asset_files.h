#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "catalogue.h"

namespace audiogen {

struct WrittenAsset {
  AudioAsset asset;
  std::size_t bytes = 0;
};

// Renders every sound and writes its file into `folder` (created if missing). Throws
// std::runtime_error when a file cannot be written.
std::vector<WrittenAsset> WriteAudioAssets(const std::filesystem::path& folder);

}  // namespace audiogen
