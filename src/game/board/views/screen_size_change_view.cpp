/*
 * Links the object to an entity and, for a Game entity, copies its Position to the object's local
 * position with z at 0.
 */
#include "game/board/views/screen_size_change_view.h"

#include "engine/scene_object.h"

namespace slidelab {

void ScreenSizeChangeView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  if (auto* game = dynamic_cast<GameEntity*>(&entity)) game->AddPositionListener(this);
}

void ScreenSizeChangeView::OnPosition(GameEntity&, Float2 value) {
  gameObject().localPosition = {value.x, value.y, 0};
}

}  // namespace slidelab
