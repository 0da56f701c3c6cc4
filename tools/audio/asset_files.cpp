/*
 * Encodes the rendered sounds and writes them one by one, pairing each with its encoded size; the
 * first failed write throws and leaves the earlier files in place.
 */
#include "asset_files.h"

#include <stdexcept>
#include <string_view>

#include "engine/output_file.h"

namespace audiogen {

std::vector<WrittenAsset> WriteAudioAssets(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<WrittenAsset> written;
  for (AudioAsset& asset : RenderAudioAssets()) {
    const auto bytes = EncodeAsset(asset);
    const auto path = folder / asset.FileName();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto written = engine::WriteOutputFile(path, text); !written) {
      throw std::runtime_error("cannot write " + path.string() + ": " + written.error());
    }
    // Moved only now, after its name and bytes have been taken.
    written.push_back({std::move(asset), bytes.size()});
  }
  return written;
}

}  // namespace audiogen
