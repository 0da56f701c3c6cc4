/*
 * Returns the first entity that has LevelSaved without LevelOverrideSave; null means no progress
 * has been loaded yet.
 */
#include "game/progress/game_save_contexts_extension.h"

namespace slidelab {

GameSaveEntity* GameSaveContextsExtension::GetGameLoaded(GameSaveContext& context) {
  for (ecs::Entity* entity : context.GetEntitiesBase()) {
    auto* e = static_cast<GameSaveEntity*>(entity);
    if (e->hasLevelSaved() && !e->hasLevelOverrideSave()) return e;
  }
  return nullptr;
}

}  // namespace slidelab
