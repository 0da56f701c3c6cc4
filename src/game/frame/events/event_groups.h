#pragma once

// The ordered groups of event systems that the scene schedules add.

#include "ecs/systems.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

struct GameEventSystems : ecs::Feature {
  explicit GameEventSystems(Contexts& contexts);
};
struct SceneEventSystems : ecs::Feature {
  explicit SceneEventSystems(Contexts& contexts);
};
struct PopupEventSystems : ecs::Feature {
  explicit PopupEventSystems(Contexts& contexts);
};
struct GameScoreEventSystems : ecs::Feature {
  explicit GameScoreEventSystems(Contexts& contexts);
};
struct GoLabEventSystems : ecs::Feature {
  explicit GoLabEventSystems(Contexts& contexts);
};

}  // namespace slidelab
