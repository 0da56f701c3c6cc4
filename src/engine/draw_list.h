#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class DrawKind { Sprite, Text, FilledRect };

// World items are in world units, seen through the draw list's camera; screen items are in
// pixels with the origin at the bottom-left corner.
enum class DrawSpace { World, Screen };

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  DrawSpace space = DrawSpace::World;
  // Bottom-left, top-left, top-right, bottom-right; rotation and scale are in the corners.
  Vec3 corners[4];
  Color color;
  const Sprite* sprite = nullptr;  // Sprite items; null draws nothing
  std::string_view text;           // Text items; valid until the next frame
  float fontSize = 0;              // Text items, in the item's space units
  bool bold = false;               // Text items
  TextAlignment alignment = TextAlignment::UpperLeft;
  int sortingOrder = 0;
  // Where the item came from, for tests and debugging.
  std::uint64_t objectId = 0;
  // Order of the scene walk that made it; breaks ties when sorting.
  std::uint32_t sequence = 0;
};

struct DrawCamera {
  bool present = false;
  Vec3 position;
  float orthographicSize = 5;
  Color background = Color::Black();
};

class Canvas;

// Handed to drawable components while the engine walks the active scene.
struct DrawContext {
  explicit DrawContext(std::vector<DrawItem>& list) : items(list) {}

  // The frame's items in walk order.
  std::vector<DrawItem>& items;
  // The canvas the walk is inside, if any; UI pieces outside a canvas are not drawn.
  const Canvas* canvas = nullptr;
  DrawSpace canvasSpace = DrawSpace::Screen;
  int canvasOrder = 0;
  // The drawn object's placement (world point = transform * local point) and, when it has
  // a RectTransform, its rectangle in local units. Worked out once per object per frame.
  Affine transform;
  const Rect* rect = nullptr;

  void Add(const DrawItem& item) {
    items.push_back(item);
    items.back().sequence = static_cast<std::uint32_t>(items.size());
  }
};

// Built by the engine every frame into reused buffers, back to front.
struct DrawList {
  DrawCamera camera;
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<DrawItem> items;
};

}  // namespace engine
