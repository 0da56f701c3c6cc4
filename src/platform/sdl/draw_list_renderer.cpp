/*
 * Turns an engine draw list into SDL draw calls for one frame. Draw measures the target and stores
 * screen size, camera position and scale in members, which ToPixels then reads, so those must be
 * set before the first conversion. Each item's four corners become pixels with y down, in the
 * order bottom-left, top-left, top-right, bottom-right, and go to the routine for the item's kind.
 * Sprites and texts get their textures from two caches that are told when a frame begins. A sprite
 * without a texture falls back to a tinted rectangle.
 */
#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl {
namespace {

// Clamping comes first because a float outside 0..255 does not fit a Uint8. Rounding is to
// nearest: 0.5 gives 127.5, so 128.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A missing sprite is a plain grey box in its tint.
constexpr engine::Color kPlaceholder{0.62f, 0.65f, 0.7f, 1.0f};
// A sprite larger than the screen that shows less than this share of itself is rasterised
// only where it shows. Smaller ones, such as a window sliding in, keep their texture instead
// of being cut anew each frame.
constexpr double kPartOnlyBelow = 0.5;

}  // namespace

// Engine coordinates have y up, pixels have y down, hence the flips. World corners are taken
// relative to the camera, which sits at the middle of the screen. On a 720 x 1280 target at 128
// pixels per unit, a corner 1 right of and 2 above the camera lands at (360 + 128, 640 - 256) =
// (488, 384).
void DrawListRenderer::ToPixels(const engine::DrawItem& item, Pixel (&out)[4]) const {
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3& c = item.corners[i];
    if (item.space == engine::DrawSpace::Screen) {
      out[i] = {c.x, height_ - c.y};
    } else {
      out[i] = {(c.x - eye_.x) * worldToPixel_ + width_ / 2,
                height_ / 2 - (c.y - eye_.y) * worldToPixel_};
    }
  }
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  width_ = static_cast<float>(w);
  height_ = static_cast<float>(h);
  eye_ = list.camera.position;
  // One world unit in pixels: the camera shows 2 * orthographicSize units top to bottom.
  worldToPixel_ =
      list.camera.orthographicSize > 0 ? height_ / (2 * list.camera.orthographicSize) : 0;
  // Both caches start their frame before an item asks for a texture, since the sprite cache resets
  // its raster count and drops old textures here.
  sprites_.BeginFrame();
  texts_.BeginFrame();

  const engine::Color& bg = list.camera.background;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
  SDL_RenderClear(renderer_);

  Pixel p[4];
  for (const engine::DrawItem& item : list.items) {
    // The scale is 0 when the camera has no positive size, which would collapse world items into
    // one point. Screen items do not use the scale and are still drawn.
    if (item.space == engine::DrawSpace::World && worldToPixel_ <= 0) continue;
    ToPixels(item, p);
    switch (item.kind) {
      case engine::DrawKind::Sprite:
        DrawSprite(item, p);
        break;
      case engine::DrawKind::FilledRect:
        DrawRect(item, p, item.color);
        break;
      case engine::DrawKind::Text:
        DrawText(item, p);
        break;
    }
  }
}

void DrawListRenderer::DrawSprite(const engine::DrawItem& item, const Pixel (&p)[4]) {
  if (!item.sprite || item.color.a <= 0) return;
  // The sprite's x axis (bottom-left to bottom-right) and its downward axis (top-left to
  // bottom-left), in pixels with y down.
  const float ux = p[3].x - p[0].x, uy = p[3].y - p[0].y;
  const float vx = p[0].x - p[1].x, vy = p[0].y - p[1].y;
  const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
  // From half a pixel up, rounding gives at least 1, so tw and th below are not 0.
  if (w < 0.5f || h < 0.5f) return;
  const int tw = static_cast<int>(std::lround(w)), th = static_cast<int>(std::lround(h));
  const float angle = std::atan2(uy, ux) * 180.0f / std::numbers::pi_v<float>;
  // The sign of the cross product tells the handedness. Axes (100, 0) and (0, 50) give 5000, not
  // mirrored; with the x axis turned to (-100, 0) it is -5000, mirrored.
  const bool mirrored = ux * vy - uy * vx < 0;
  const float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
  const bool upright = std::abs(angle) < 0.01f && !mirrored;
  const SDL_Rect whole{static_cast<int>(std::lround(cx - w / 2)),
                       static_cast<int>(std::lround(cy - h / 2)), tw, th};

  // Of a sprite larger than the screen (a backdrop covering a screen of another shape, a band
  // across the widest screens), only the part that shows, when that is less than half of it.
  std::optional<SpriteCache::Texture> texture;
  // Example for the cut: on a 720 x 1280 screen a centred 2000 x 1280 sprite starts at x = -640
  // and shows 921600 of its 2560000 pixels, less than half. The part asked for then starts at x =
  // 640 within the sprite.
  const SDL_Rect screen{0, 0, static_cast<int>(width_), static_cast<int>(height_)};
  SDL_Rect shown{};
  const double pixels = static_cast<double>(tw) * th;
  // Turned or mirrored sprites leave `shown` empty and so take the whole texture below. The areas
  // are compared as doubles because the product of two large sides can overflow an int.
  if (upright && pixels > static_cast<double>(screen.w) * screen.h) {
    if (!SDL_IntersectRect(&whole, &screen, &shown)) return;
  }
  if (shown.w > 0 && static_cast<double>(shown.w) * shown.h < kPartOnlyBelow * pixels) {
    texture = sprites_.GetPart(item.sprite->name, tw, th,
                               {shown.x - whole.x, shown.y - whole.y, shown.w, shown.h});
  } else {
    texture = sprites_.Get(item.sprite->name, tw, th);
  }
  if (!texture) {
    const engine::Color c = item.color;
    DrawRect(item, p, {kPlaceholder.r * c.r, kPlaceholder.g * c.g, kPlaceholder.b * c.b, c.a});
    return;
  }
  SDL_Texture* t = texture->texture;
  // Tint and alpha are kept on the texture, which the cache hands out again for other items, so
  // they are set before each copy.
  SDL_SetTextureColorMod(t, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
  SDL_SetTextureAlphaMod(t, Channel(item.color.a));
  const PixelRect part = texture->part;
  // Judged from the texture and not from the call made, because GetPart can fall back to a whole
  // texture, whose part is empty.
  const bool cut = part.width > 0;
  if (cut || (upright && texture->width == tw && texture->height == th)) {
    // Whole pixels, so that the software renderer copies instead of scaling.
    SDL_SetTextureBlendMode(
        t, texture->opaque && item.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect dst =
        cut ? SDL_Rect{whole.x + part.x, whole.y + part.y, part.width, part.height} : whole;
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    return;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  // SDL turns the picture about the centre of dst, so it stays at (cx, cy). A sprite mirrored left
  // to right has an angle of 180 degrees, and a vertical flip plus that half turn gives the
  // left-right mirror.
  SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr,
                    mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void DrawListRenderer::DrawRect(const engine::DrawItem&, const Pixel (&p)[4], engine::Color c) {
  if (c.a <= 0) return;
  const SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  // A vertical left edge and a level bottom edge are enough to treat the corners as an
  // axis-aligned box.
  const bool upright = std::abs(p[0].x - p[1].x) < 0.01f && std::abs(p[0].y - p[3].y) < 0.01f;
  if (upright) {
    // Sorting the edges keeps the size positive for mirrored corners too.
    const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // The edges are rounded and the size is their difference, so rectangles that share an edge
    // meet without a gap. Edges 10.4 and 20.6 give 10 and 21, width 11, and a neighbour starting
    // at 20.6 starts at 21.
    const SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                     static_cast<int>(std::lround(x1) - std::lround(x0)),
                     static_cast<int>(std::lround(y1) - std::lround(y0))};
    SDL_RenderFillRect(renderer_, &r);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, color, {0, 0}};
  // Two triangles that share the diagonal from bottom-left to top-right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void DrawListRenderer::DrawText(const engine::DrawItem& item, const Pixel (&p)[4]) {
  if (item.color.a <= 0) return;
  const float scale = item.space == engine::DrawSpace::Screen ? 1.0f : worldToPixel_;
  // Screen texts give their size in pixels, world texts in units: 0.5 at 128 pixels per unit is
  // 64.
  const int size = static_cast<int>(std::lround(item.fontSize * scale));
  if (size <= 0) return;
  // The box is the upright bounding box of the corners, so text stays level even when its item is
  // turned.
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Pixel& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  const float boxW = x1 - x0, boxH = y1 - y0;
  using A = engine::TextAlignment;
  const A a = item.alignment;
  const int column = a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft         ? 0
                     : a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter ? 1
                                                                                          : 2;
  const int row = a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight      ? 0
                  : a == A::MiddleLeft || a == A::MiddleCenter || a == A::MiddleRight ? 1
                                                                                      : 2;
  const auto align = column == 0   ? TextCache::Align::Left
                     : column == 1 ? TextCache::Align::Center
                                   : TextCache::Align::Right;
  auto texture = texts_.Get(item.text, size, item.bold,
                            boxW >= 1 ? static_cast<int>(std::lround(boxW)) : 0, align);
  if (!texture) return;
  const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
  // A text wider than its box gets a negative offset when centred and sticks out equally on both
  // sides. A 120 pixel text in a 200 pixel box starts 40 pixels in.
  const float x = column == 0 ? x0 : column == 1 ? x0 + (boxW - tw) / 2 : x1 - tw;
  const float y = row == 0 ? y0 : row == 1 ? y0 + (boxH - th) / 2 : y1 - th;
  SDL_SetTextureColorMod(texture->texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture->texture, Channel(item.color.a));
  // The texture keeps its own size and lands on whole pixels, so glyphs are not scaled.
  const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                     texture->width, texture->height};
  SDL_RenderCopy(renderer_, texture->texture, nullptr, &dst);
}

}  // namespace sdl
