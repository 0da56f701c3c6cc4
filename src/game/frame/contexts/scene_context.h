#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_SCENE_COMPONENTS(X) \
  X(LISTENER, AnySceneListener, anySceneListener, AnySceneListenerComponent) \
  X(DATA,     NewScene,         newScene,         NewSceneComponent)         \
  X(UNIQUE,   Scene,            scene,            SceneComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Scene, "Scene", SLIDELAB_SCENE_COMPONENTS)

}  // namespace slidelab
