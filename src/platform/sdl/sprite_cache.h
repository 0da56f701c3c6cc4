#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl/asset_files.h"
#include "platform/sdl/svg_crop.h"

namespace sdl {

// Sprites rasterised from sprites/<name>.svg at the pixel size they are drawn at, so that
// art stays sharp and the software renderer copies without scaling. One texture per name
// and size; sizes not drawn for a while are dropped.
class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel fully covered: drawn without blending when nothing else needs it.
    bool opaque = false;
    // The part of the sprite at its drawn size that the texture holds; empty for the whole.
    PixelRect part;
  };

  SpriteCache(SDL_Renderer* renderer, AssetFiles& files) : renderer_(renderer), files_(files) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Call once per drawn frame, before the lookups.
  void BeginFrame();
  // The sprite at that size. While a resize makes many new sizes at once, a sprite past this
  // frame's raster budget comes at a size it already has (to be scaled); redrawWanted() then
  // says that a later frame will be sharper. None when the file is missing or unreadable
  // (logged once).
  std::optional<Texture> Get(const std::string& name, int width, int height);
  // Only that part of the sprite drawn at width x height, for one far larger than the screen;
  // the whole when the picture cannot be cut. Such a part is never left for a later frame:
  // there are few of them, and a texture of another part would show the wrong place.
  std::optional<Texture> GetPart(const std::string& name, int width, int height, PixelRect part);
  bool redrawWanted() const { return redrawWanted_; }
  int rasterisedCount() const { return rasterised_; }
  // The most pixels one texture has held.
  std::int64_t largestRaster() const { return largest_; }

 private:
  struct Key {
    std::string name;
    int width;
    int height;
    PixelRect part;  // empty for the whole
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  const std::string* Source(const std::string& name);
  std::optional<Texture> Rasterise(const std::string& name, const std::string& svg, int width,
                                   int height, bool stretch);
  void Evict();

  SDL_Renderer* renderer_;
  AssetFiles& files_;
  std::map<Key, Entry> textures_;
  // The file's text by name; none for one that could not be read.
  std::unordered_map<std::string, std::optional<std::string>> sources_;
  std::uint64_t frame_ = 0;
  int rastersThisFrame_ = 0;
  bool redrawWanted_ = false;
  int rasterised_ = 0;
  std::int64_t largest_ = 0;
};

}  // namespace sdl
