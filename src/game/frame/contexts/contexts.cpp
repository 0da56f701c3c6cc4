/*
 * Holds the process-wide set of contexts and the index that finds Game entities by cell. The set
 * is built on first access, and its constructor registers the index, so cell lookups can count on
 * it.
 */
#include "game/frame/contexts/contexts.h"

#include "ecs/entity_index.h"

namespace slidelab {
namespace {

using TileIndex = ecs::EntityIndex<CellPair, CellPairHash>;

std::unique_ptr<Contexts>& Holder() {
  static std::unique_ptr<Contexts> holder;
  return holder;
}

}  // namespace

Contexts& Contexts::sharedInstance() {
  auto& holder = Holder();
  if (!holder) holder = std::make_unique<Contexts>();
  return *holder;
}

void Contexts::ResetSharedInstance() {
  // References obtained earlier from sharedInstance dangle after this.
  Holder().reset();
}

Contexts::Contexts() {
  InitializeEntityIndices();
}

void Contexts::InitializeEntityIndices() {
  game.AddEntityIndex(std::make_unique<TileIndex>(
      Tile, game.GetGroup(GameMatcher::Tile()), GameComponentsLookup::Tile,
      [](const void* record) { return static_cast<const TileComponent*>(record)->value; }));
}

namespace ContextsExtensions {

ecs::EntitySpan<GameEntity> GetEntitiesWithTile(GameContext& context, CellPair value) {
  // The cast is unchecked and holds only because InitializeEntityIndices registers a TileIndex
  // under this name.
  auto& index = static_cast<TileIndex&>(context.GetEntityIndex(Contexts::Tile));
  return ecs::EntitySpan<GameEntity>(index.GetEntities(value));
}

}  // namespace ContextsExtensions
}  // namespace slidelab
