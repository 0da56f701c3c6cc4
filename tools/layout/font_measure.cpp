/*
 * Measures texts through an SDL_ttf text cache and remembers each answer under its text, size,
 * weight and wrap. The constructor starts the library before it makes the cache, and the
 * destructor undoes the two in reverse. If the start fails there is no cache, and measuring
 * returns an empty result.
 */
#include "font_measure.h"

#include <SDL2/SDL_ttf.h>

namespace layout {

FontMeasure::FontMeasure(std::vector<std::filesystem::path> roots) : files_(std::move(roots)) {
  ready_ = TTF_Init() == 0;
  // Measuring makes no texture, so it needs no renderer.
  if (ready_) cache_ = std::make_unique<sdl::TextCache>(nullptr, files_);
}

FontMeasure::~FontMeasure() {
  cache_.reset();  // its fonts close before the library does
  if (ready_) TTF_Quit();
}

std::optional<TextExtent> FontMeasure::operator()(std::string_view text, int pixelSize, bool bold,
                                                  int wrapWidth) {
  if (!cache_) return std::nullopt;
  auto key = std::make_tuple(std::string(text), pixelSize, bold, wrapWidth);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  std::optional<TextExtent> extent;
  if (auto e = cache_->Measure(text, pixelSize, bold, wrapWidth)) {
    extent = TextExtent{e->width, e->height, e->widestWord};
  }
  // A failed measurement is kept as well, so the same request returns empty again without another
  // try.
  measured_.emplace(std::move(key), extent);
  return extent;
}

}  // namespace layout
