#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_LEVEL_COMPONENTS(X) \
  X(DATA,     Experiment,       experiment,       ExperimentComponent)       \
  X(DATA,     GameLevelElement, gameLevelElement, GameLevelElementComponent) \
  X(DATA,     LevelSaved,       levelSaved,       LevelSavedComponent)       \
  X(DATA,     Rotation,         rotation,         RotationComponent)         \
  X(LISTENER, RotationListener, rotationListener, RotationListenerComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Level, "Level", SLIDELAB_LEVEL_COMPONENTS)

}  // namespace slidelab
