/*
 * Each frame centres the sprite on the main camera and scales it evenly until it covers the view,
 * so camera moves and window resizes need no event.
 */
#include "game/presentation/camera_backdrop.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/sprite_renderer.h"

namespace slidelab {

void CameraBackdrop::Update() {
  const auto* renderer = GetComponent<engine::SpriteRenderer>();
  const engine::Camera* camera = engine::Camera::Main(engine());
  if (!renderer || !renderer->sprite || !camera || renderer->sprite->width <= 0 ||
      renderer->sprite->height <= 0) {
    return;
  }
  const engine::Sprite& sprite = *renderer->sprite;
  const engine::Vec2 view = camera->visibleSize();
  // A little over the view, so that rounding never leaves a screen edge's pixels uncovered.
  constexpr float kOverscan = 1.02f;
  // The larger ratio covers both axes and crops the other: a 10 by 10 unit sprite in a 10 by 20
  // view gets 2 * 1.02 = 2.04.
  const float scale =
      kOverscan * std::max(view.x * sprite.pixelsPerUnit / static_cast<float>(sprite.width),
                           view.y * sprite.pixelsPerUnit / static_cast<float>(sprite.height));
  const engine::Vec3 at = camera->gameObject().position();
  gameObject().localPosition = {at.x, at.y, 0};
  gameObject().localScale = {scale, scale, 1};
}

}  // namespace slidelab
