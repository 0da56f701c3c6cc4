#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_GAME_SAVE_COMPONENTS(X) \
  X(FLAG,     Destroyed,                 destroyed,                 DestroyedComponent)                 \
  X(LISTENER, GameSaveDestroyedListener, gameSaveDestroyedListener, GameSaveDestroyedListenerComponent) \
  X(DATA,     LevelOverrideSave,         levelOverrideSave,         LevelOverrideSaveComponent)         \
  X(DATA,     LevelSaved,                levelSaved,                LevelSavedComponent)
// clang-format on

ECS_DECLARE_CONTEXT(GameSave, "GameSave", SLIDELAB_GAME_SAVE_COMPONENTS)

}  // namespace slidelab
