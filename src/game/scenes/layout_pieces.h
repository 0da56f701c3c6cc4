#pragma once

// Placing interface objects by anchor and pivot, for the cards and rows whose children
// hang from an edge of their parent rather than its centre.

#include <string_view>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab::scenes {

// A rectangle of that size on the object, its pivot at `position` from the anchor point.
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

// The object covers its parent's rectangle.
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

// An image of the named sprite on the object (a missing sprite is logged once).
inline engine::Image& SpriteImage(engine::SceneObject& object, std::string_view sprite) {
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = FindSprite(object.engine(), sprite);
  return *image;
}

inline engine::TextLabel& Label(engine::SceneObject& object, LabelStyle style) {
  auto* text = object.AddComponent<engine::TextLabel>();
  text->fontSize = style.fontSize;
  text->color = style.color;
  text->bold = style.bold;
  text->alignment = style.alignment;
  return *text;
}

}  // namespace slidelab::scenes
