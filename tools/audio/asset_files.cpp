/*
 * Renders the audio assets, encodes each one and writes it to its own file in the folder, throwing
 * as soon as it finds a stream in a failed state.
 */
#include "asset_files.h"

#include <fstream>
#include <stdexcept>

namespace audiogen {

std::vector<WrittenAsset> WriteAudioAssets(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<WrittenAsset> written;
  for (AudioAsset& asset : RenderAudioAssets()) {
    const auto bytes = EncodeAsset(asset);
    const auto path = folder / asset.FileName();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
    // Moved last, since encoding and the file name both read the asset.
    written.push_back({std::move(asset), bytes.size()});
  }
  return written;
}

}  // namespace audiogen
