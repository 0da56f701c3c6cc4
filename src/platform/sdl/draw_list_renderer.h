#pragma once

#include <SDL2/SDL.h>

#include "engine/draw_list.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_cache.h"

namespace sdl {

// Draws the engine's draw list with an SDL renderer: the camera's background, then every
// item back to front. Sprites are rasterised at their drawn size; pieces that are opaque,
// untinted and upright are copied without blending.
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, AssetFiles& files)
      : renderer_(renderer), sprites_(renderer, files), texts_(renderer, files) {}

  // Into the renderer's current target, whose size is taken as the list's screen.
  void Draw(const engine::DrawList& list);
  // A sprite was drawn at a stand-in size this frame; drawing again will be sharper.
  bool redrawWanted() const { return sprites_.redrawWanted(); }
  const SpriteCache& sprites() const { return sprites_; }

 private:
  struct Pixel {
    float x;
    float y;
  };
  void ToPixels(const engine::DrawItem& item, Pixel (&out)[4]) const;
  void DrawSprite(const engine::DrawItem& item, const Pixel (&p)[4]);
  void DrawRect(const engine::DrawItem& item, const Pixel (&p)[4], engine::Color color);
  void DrawText(const engine::DrawItem& item, const Pixel (&p)[4]);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache texts_;
  // This frame's screen and camera, for the conversions.
  float width_ = 0;
  float height_ = 0;
  float worldToPixel_ = 1;
  engine::Vec3 eye_;
};

}  // namespace sdl
