#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_CONFIG_COMPONENTS(X) \
  X(UNIQUE, GameConfig,      gameConfig,      GameConfigComponent) \
  X(UNIQUE, GameLevelConfig, gameLevelConfig, GameLevelConfigComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Config, "Config", SLIDELAB_CONFIG_COMPONENTS)

}  // namespace slidelab
