/*
 * Turns SVG sprites into textures of the exact size asked for and keeps them by name, size and
 * part. Get and GetPart look for a cached texture first, then fetch the SVG text through Source
 * and hand it to Rasterise. BeginFrame must run once before each frame's requests: it advances the
 * counter that ages entries and resets the raster budget. When the budget is spent, Get lends
 * another size of the sprite and sets redrawWanted_ so the caller draws again. An empty result
 * means the caller should draw a placeholder.
 */
#include "platform/sdl/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace sdl {
namespace {

// New sizes of sprites already shown, per frame; the rest wait for the next frames.
constexpr int kRasterBudget = 16;
// Frames a size may go undrawn before its texture is dropped.
constexpr std::uint64_t kKeepFrames = 180;
constexpr int kMaxSide = 8192;

// A picture that asks to be stretched fills the drawn size whatever its own shape.
bool Stretches(const std::string& svg) {
  // A plain text search, so the attribute counts anywhere in the picture, but just in this
  // spelling with double quotes.
  return svg.find("preserveAspectRatio=\"none\"") != std::string::npos;
}

}  // namespace

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture.texture);
}

void SpriteCache::BeginFrame() {
  ++frame_;
  rastersThisFrame_ = 0;
  redrawWanted_ = false;
  // Old textures go before the frame's first request, so one handed out during a frame lasts until
  // that frame is drawn. Callers must not keep the pointer for later frames.
  if (frame_ % 60 == 0) Evict();
}

void SpriteCache::Evict() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // With a check every 60 frames, a texture is dropped 181 to 240 frames after its last use.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

const std::string* SpriteCache::Source(const std::string& name) {
  auto it = sources_.find(name);
  if (it == sources_.end()) {
    std::optional<std::string> text;
    const std::string path = "sprites/" + name + ".svg";
    if (auto file = files_.Find({path})) {
      text = files_.Read(*file);
      if (!text) files_.ReportOnce(path, "cannot be read; drawing a placeholder");
    } else {
      files_.ReportOnce(path, "sprite not found; drawing a placeholder");
    }
    // A failure is stored as an empty entry, so the file is not searched for again.
    it = sources_.emplace(name, std::move(text)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::optional<SpriteCache::Texture> SpriteCache::Get(const std::string& name, int width,
                                                     int height) {
  // A larger request gets a texture limited to kMaxSide, and its width and height tell the caller
  // to scale it.
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  Key key{name, width, height, {}};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const std::string* svg = Source(name);
  if (!svg) return std::nullopt;
  // A sprite with no whole texture yet falls through and is rasterised over budget, so it appears
  // at once.
  if (rastersThisFrame_ >= kRasterBudget) {
    // Any size of the same sprite will do for now, but only a whole one.
    for (auto it = textures_.lower_bound(Key{name, 0, 0, {}});
         it != textures_.end() && it->first.name == name; ++it) {
      if (it->first.part != PixelRect{}) continue;
      it->second.lastUsed = frame_;
      redrawWanted_ = true;
      return it->second.texture;
    }
  }
  auto texture = Rasterise(name, *svg, width, height, Stretches(*svg));
  if (!texture) return std::nullopt;
  textures_[std::move(key)] = {*texture, frame_};
  return texture;
}

std::optional<SpriteCache::Texture> SpriteCache::GetPart(const std::string& name, int width,
                                                         int height, PixelRect part) {
  // The full size is not clamped, because just the part becomes a texture: a 10000 pixel wide
  // sprite can still give a 720 pixel part.
  Key key{name, width, height, part};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const std::string* svg = Source(name);
  if (!svg) return std::nullopt;
  const std::optional<std::string> cut = CropSvg(*svg, width, height, part);
  // The fallback texture has an empty part, which tells the caller that it holds the whole sprite.
  if (!cut || part.width > kMaxSide || part.height > kMaxSide) return Get(name, width, height);
  auto texture = Rasterise(name, *cut, part.width, part.height, true);
  if (!texture) return std::nullopt;
  // Rasterise leaves the part empty, so it is set before the texture is stored and returned.
  texture->part = part;
  textures_[std::move(key)] = {*texture, frame_};
  return texture;
}

std::optional<SpriteCache::Texture> SpriteCache::Rasterise(const std::string& name,
                                                           const std::string& svg, int width,
                                                           int height, bool stretch) {
  ++rastersThisFrame_;
  ++rasterised_;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raster = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raster) {
    files_.ReportOnce("sprites/" + name + ".svg", std::string("cannot be drawn (") +
                                                      IMG_GetError() + "); drawing a placeholder");
    // Drops the text so that later requests fail at once instead of parsing it again. The svg
    // argument may refer to this very string, so it must not be read after this.
    sources_[name].reset();
    return std::nullopt;
  }
  // Exactly the asked size, in the renderer's own format. The reader keeps the picture's
  // aspect and may round up; a picture that asks to be stretched is scaled to fill.
  SDL_Surface* sized =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sized) {
    SDL_FreeSurface(raster);
    return std::nullopt;
  }
  // Without blending the alpha values are copied as they are, not mixed into the empty surface.
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  if (stretch) {
    SDL_BlitScaled(raster, nullptr, sized, nullptr);
  } else {
    // Centres the picture and leaves the rest transparent: a 60 x 60 raster in 100 x 60 starts at
    // x = 20. A raster rounded up too large is clipped.
    SDL_Rect at{(width - raster->w) / 2, (height - raster->h) / 2, raster->w, raster->h};
    SDL_BlitSurface(raster, nullptr, sized, &at);
  }
  SDL_FreeSurface(raster);

  // One pixel that is not fully opaque settles it. The result lets the renderer copy without
  // blending.
  bool opaque = true;
  for (int y = 0; y < height && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(sized->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * sized->pitch);
    for (int x = 0; x < width; ++x) {
      // In ARGB8888 the alpha is the top byte of the 32-bit value.
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sized);
  SDL_FreeSurface(sized);
  if (!texture) {
    files_.ReportOnce("sprites/" + name + ".svg", std::string("no texture: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  largest_ = std::max(largest_, static_cast<std::int64_t>(width) * height);
  return Texture{texture, width, height, opaque, {}};
}

}  // namespace sdl
