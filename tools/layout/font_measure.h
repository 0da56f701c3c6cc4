#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/asset_files.h"
#include "platform/sdl/text_cache.h"
#include "text_fit.h"

namespace layout {

// Texts measured with the font the window draws them with (the renderer's text cache),
// each text, size, weight and wrap once.
class FontMeasure {
 public:
  // Fonts are looked up in `roots`, as the window's backend does.
  explicit FontMeasure(std::vector<std::filesystem::path> roots);
  ~FontMeasure();
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;

  // False when the font library could not start.
  bool ready() const { return ready_; }
  std::optional<TextExtent> operator()(std::string_view text, int pixelSize, bool bold,
                                       int wrapWidth);

 private:
  bool ready_ = false;
  sdl::AssetFiles files_;
  std::unique_ptr<sdl::TextCache> cache_;
  std::map<std::tuple<std::string, int, bool, int>, std::optional<TextExtent>> measured_;
};

}  // namespace layout
