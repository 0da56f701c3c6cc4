/*
 * Keeps a board object in step with its Game entity, and gives the scene views their navigation.
 * Link registers the listeners; from then on a changed Tile makes OnTile replace Position, and a
 * changed Position makes OnPosition move the object and write GlobalPosition back to the entity.
 * The view thus both listens to the entity and writes to it.
 */
#include "game/frame/views/view.h"

#include "engine/scene_object.h"

namespace slidelab {

void View::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  auto* game = dynamic_cast<GameEntity*>(&entity);
  if (!game) return;
  game->AddPositionListener(this);
  game->AddGameDestroyedListener(this);
  game->AddTileListener(this);
  // Replays the values the entity already holds, so that the view does not wait for the next
  // change to take its place.
  if (game->hasPosition()) OnPosition(*game, game->position().value);
  if (game->hasTile()) OnTile(*game, game->tile().value);
}

void View::OnPosition(GameEntity& entity, Float2 value) {
  UpdateGlobalPosition(entity, WorldPosition(value));
  UpdateLocalPosition(entity, Float3{value.x, value.y, 0});
}

void View::RefreshGlobalPosition(GameEntity& entity) {
  if (entity.hasPosition()) UpdateGlobalPosition(entity, WorldPosition(entity.position().value));
}

// A view at local (1, 0) asked about (3, 0) transforms the offset (2, 0) from where it stands,
// which lands on (3, 0) in its parent's space.
Float3 View::WorldPosition(Float2 value) const {
  const Float3 p{value.x, value.y, 0};
  // Through the view's own placement: for a view without rotation or scale this is the
  // world position it has once it stands at p under its parent, wherever an animation
  // has it now.
  return gameObject().TransformPoint(p - gameObject().localPosition);
}

void View::OnDestroyed(GameEntity&) {
  Destroy();
}

void View::OnTile(GameEntity& entity, CellPair value) {
  entity.ReplacePosition(CellPosition(value));
}

void View::UpdateLocalPosition(GameEntity&, Float3 position) {
  gameObject().localPosition = position;
}

void View::UpdateGlobalPosition(GameEntity& entity, Float3 position) {
  entity.ReplaceGlobalPosition(position);
}

void View::Destroy() {
  gameObject().Destroy();
}

// With a tile width of 1.5, cell (2, 3) lies at (3.0, 4.5); the width serves both axes, as cells
// are square.
Float2 View::CellPosition(CellPair cell) {
  const float w = Contexts::sharedInstance().config.gameConfig().value->Tile_W();
  return Float2{w * static_cast<float>(cell.x), w * static_cast<float>(cell.y)};
}

void MenuUiView::ReplaceLinkedScene(SceneType type) {
  EntityLink* link = EntityLink::Of(gameObject());
  if (auto* scene = link ? dynamic_cast<SceneEntity*>(link->entity()) : nullptr) {
    scene->ReplaceScene(type);
  } else {
    Contexts::sharedInstance().scene.ReplaceScene(type);
  }
}

}  // namespace slidelab
