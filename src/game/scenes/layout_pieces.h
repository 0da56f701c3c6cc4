#pragma once

// Small builders for laying out interface objects in scene data and templates.

#include <string_view>

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab::scenes {

// Dark text on paper and light text on the lab's blue.
inline constexpr engine::Color kInkColor = engine::Color::FromRGBA8(0x1B, 0x2A, 0x41);
inline constexpr engine::Color kLightTextColor = engine::Color::FromRGBA8(0xF4, 0xF6, 0xFA);
// Font sizes at the 1920-pixel reference height: titles 4.5 %, body 2.6 %.
inline constexpr float kTitleFontSize = 86;
inline constexpr float kBodyFontSize = 50;

// A child with a rectangle of that size, its pivot at `position` from the anchor point.
inline engine::RectTransform& PlaceRect(engine::SceneObject& object, engine::Vec2 anchor,
                                        engine::Vec2 size, engine::Vec3 position,
                                        engine::Vec2 pivot = {0.5f, 0.5f}) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->pivot = pivot;
  rect->sizeDelta = size;
  object.localPosition = position;
  return *rect;
}

// Covers the parent's rectangle.
inline engine::RectTransform& StretchRect(engine::SceneObject& object,
                                          engine::Vec2 pivot = {0.5f, 0.5f}) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->pivot = pivot;
  rect->sizeDelta = {0, 0};
  object.localPosition = {0, 0, 0};
  return *rect;
}

// An image of the named sprite; a sprite the resources lack leaves a plain rectangle.
inline engine::Image& SpriteImage(engine::SceneObject& object, std::string_view sprite) {
  auto* image = object.AddComponent<engine::Image>();
  if (auto loaded = object.engine().resources().LoadSprite(sprite)) image->sprite = *loaded;
  return *image;
}

inline engine::TextLabel& Label(
    engine::SceneObject& object, float fontSize, engine::Color color, bool bold,
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
  auto* text = object.AddComponent<engine::TextLabel>();
  text->fontSize = fontSize;
  text->color = color;
  text->bold = bold;
  text->alignment = alignment;
  return *text;
}

// A round amber button holding an icon.
inline engine::Button& IconButton(engine::SceneObject& parent, const char* name,
                                  std::string_view icon, engine::Vec2 anchor, engine::Vec3 position,
                                  float size = 144) {
  auto& engine = parent.engine();
  auto* object = engine.CreateObject(name, &parent);
  PlaceRect(*object, anchor, {size, size}, position);
  SpriteImage(*object, "btn-round");
  auto* glyph = engine.CreateObject("Icon", object);
  PlaceRect(*glyph, {0.5f, 0.5f}, {size * 2 / 3, size * 2 / 3}, {0, 0, 0});
  SpriteImage(*glyph, icon);
  return *object->AddComponent<engine::Button>();
}

}  // namespace slidelab::scenes
