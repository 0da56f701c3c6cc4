/*
 * Turns strings into white textures and keeps them for reuse. Get looks a text up by what shapes
 * its pixels and, on a miss, goes through Font and RenderWrapped to make the texture. Measure
 * takes the same route but stops at the surface, so its sizes agree with Get's. BeginFrame
 * advances the counter that Get stamps on entries and that eviction compares with; fonts stay open
 * until the destructor.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <vector>

namespace sdl {
namespace {

// Checked only on each 60th frame, so an unused texture goes 181 to 240 frames after its last use.
constexpr std::uint64_t kKeepFrames = 180;
// Get and Measure both clamp to this, so a request for 2000 gives the pixels and the extent of
// 1024.
constexpr int kMaxPixelSize = 1024;

// SDL_ttf 2.20 counts a line's '\n' into its width when it wraps, so a line that fits only
// without it is broken before it and leaves a blank line ("Proven", "", "6"). Each paragraph
// is therefore wrapped on its own and the paragraphs stacked, aligned as the font says.
SDL_Surface* RenderWrapped(TTF_Font* font, const std::string& text, SDL_Color color,
                           Uint32 wrapWidth, TextCache::Align align) {
  if (text.find('\n') == std::string::npos) {
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrapWidth);
  }
  std::vector<SDL_Surface*> paragraphs;  // null for an empty one: a blank line
  int width = 0, height = 0;
  const int blank = TTF_FontLineSkip(font);
  // A missing '\n' (npos) becomes the text's size, which ends the loop. "a\n\nb" gives "a", "" and
  // "b"; a trailing '\n' gives a last empty paragraph.
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    SDL_Surface* surface = paragraph.empty() ? nullptr
                                             : TTF_RenderUTF8_Blended_Wrapped(
                                                   font, paragraph.c_str(), color, wrapWidth);
    paragraphs.push_back(surface);
    width = std::max(width, surface ? surface->w : 0);
    height += surface ? surface->h : blank;
    if (end >= text.size()) break;
    start = end + 1;
  }
  // Width 0 means no paragraph has pixels, as in a text of line breaks alone; the result is then
  // null. A new surface starts fully transparent.
  SDL_Surface* whole =
      width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                : nullptr;
  int y = 0;
  for (SDL_Surface* surface : paragraphs) {
    if (!surface) {
      y += blank;
      continue;
    }
    if (whole) {
      // In a width of 200, a paragraph 120 wide starts at 0, 40 or 80.
      const int x = align == TextCache::Align::Left     ? 0
                    : align == TextCache::Align::Center ? (width - surface->w) / 2
                                                        : width - surface->w;
      SDL_Rect at{x, y, surface->w, surface->h};
      // Copies colour and alpha unchanged. Blending onto the transparent surface would darken the
      // white of half-covered edge pixels.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, nullptr, whole, &at);
    }
    y += surface->h;
    SDL_FreeSurface(surface);
  }
  return whole;
}

}  // namespace

// Must run before the renderer is destroyed and before TTF_Quit, since both take away what is
// released here.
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
  // A stored null counts as an answer too: a font that failed is not searched for or opened again.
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
  // Negative wrap widths become 0, so -5 and 0 share one entry.
  Key key{std::string(text), pixelSize, bold, std::max(wrapWidth, 0), align};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return std::nullopt;
  // Alignment is a setting of the font, which texts of one size and weight share, so it is set
  // again before each rendering.
  TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                         : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Surface* surface = RenderWrapped(font, key.text, SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(key.wrapWidth), align);
  if (!surface) return std::nullopt;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture made{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  // Nothing is stored on failure, so the next Get tries again.
  if (!texture) return std::nullopt;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(std::move(key), Entry{made, frame_});
  return made;
}

// Nothing is cached here: each call renders the whole text and throws the pixels away.
std::optional<TextCache::Extent> TextCache::Measure(std::string_view text, int pixelSize, bool bold,
                                                    int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return std::nullopt;
  TTF_Font* font = Font(std::min(pixelSize, kMaxPixelSize), bold);
  if (!font) return std::nullopt;
  const std::string whole(text);
  SDL_Surface* surface = RenderWrapped(font, whole, SDL_Color{},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)), Align::Left);
  if (!surface) return std::nullopt;
  Extent extent{surface->w, surface->h, 0};
  SDL_FreeSurface(surface);
  std::size_t start = 0;
  // Splits at single spaces and line breaks; the empty pieces between neighbouring separators are
  // skipped.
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
