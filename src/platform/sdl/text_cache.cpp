#include "platform/sdl/text_cache.h"

#include <algorithm>

namespace sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 180;
constexpr int kMaxPixelSize = 1024;

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture.texture);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

void TextCache::BeginFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* path = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
  TTF_Font* font = nullptr;
  if (auto file = files_.Find({path})) {
    font = TTF_OpenFont(file->c_str(), pixelSize);
    if (!font) files_.ReportOnce(path, std::string("cannot be read: ") + TTF_GetError());
  } else {
    files_.ReportOnce(path, "font not found; texts are not drawn");
  }
  fonts_.emplace(key, font);
  return font;
}

std::optional<TextCache::Texture> TextCache::Get(std::string_view text, int pixelSize, bool bold,
                                                 int wrapWidth, Align align) {
  if (text.empty() || pixelSize <= 0) return std::nullopt;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  Key key{std::string(text), pixelSize, bold, std::max(wrapWidth, 0), align};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return std::nullopt;
  TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                         : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(key.wrapWidth));
  if (!surface) return std::nullopt;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture made{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return std::nullopt;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(std::move(key), Entry{made, frame_});
  return made;
}

std::optional<TextCache::Extent> TextCache::Measure(std::string_view text, int pixelSize, bool bold,
                                                    int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return std::nullopt;
  TTF_Font* font = Font(std::min(pixelSize, kMaxPixelSize), bold);
  if (!font) return std::nullopt;
  const std::string whole(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, whole.c_str(), SDL_Color{}, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) return std::nullopt;
  Extent extent{surface->w, surface->h, 0};
  SDL_FreeSurface(surface);
  std::size_t start = 0;
  while (start < whole.size()) {
    const std::size_t end = std::min(whole.find_first_of(" \n", start), whole.size());
    if (end > start) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, whole.substr(start, end - start).c_str(), &w, &h) == 0) {
        extent.widestWord = std::max(extent.widestWord, w);
      }
    }
    start = end + 1;
  }
  return extent;
}

}  // namespace sdl
