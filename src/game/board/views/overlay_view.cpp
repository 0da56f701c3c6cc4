/*
 * Places a scene decoration from the half height in a linked entity's Position and gives the link
 * up when that entity is destroyed. Link joins object and entity, moves the object and registers
 * for the destroyed notice, which reaches Destroy through OnDestroyed.
 */
#include "game/board/views/overlay_view.h"

#include <exception>

#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "game/frame/views/entity_link.h"

namespace slidelab {

void OverlayView::Link(ecs::Entity& entity) {
  try {
    // A link that throws is only logged; the placement and the listener below still follow.
    EntityLink::Link(gameObject(), entity);
  } catch (const std::exception& e) {
    engine().log().Warning(e.what());
  }
  auto* game = dynamic_cast<GameEntity*>(&entity);
  if (!game) return;
  if (game->hasPosition()) {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    // With a half height of 1 and a Position y of 5 the centre goes to -4, which puts the lower
    // edge at -5.
    const float halfHeight = renderer ? renderer->bounds().size.y * 0.5f : 0.0f;
    engine::SceneObject& object = gameObject();
    // Its bottom edge on the bottom of the visible area; x and z as placed in the scene.
    object.SetPosition(
        {object.localPosition.x, halfHeight - game->position().value.y, object.localPosition.z});
  }
  game->AddGameDestroyedListener(this);
}

void OverlayView::OnDestroyed(GameEntity&) {
  Destroy();
}

void OverlayView::Destroy() {
  try {
    if (EntityLink* link = EntityLink::Of(gameObject())) link->Unlink();
  } catch (const std::exception& e) {
    engine().log().Warning(e.what());
  }
}

}  // namespace slidelab
