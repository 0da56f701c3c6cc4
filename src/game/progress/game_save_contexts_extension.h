#pragma once

#include "game/frame/contexts/contexts.h"

namespace slidelab::GameSaveContextsExtension {

// The loaded-progress entity: the first GameSave entity, in creation order, that has
// LevelSaved and no LevelOverrideSave; null before progress is loaded.
GameSaveEntity* GetGameLoaded(GameSaveContext& context);

}  // namespace slidelab::GameSaveContextsExtension
