#pragma once

// The clean-up systems that end every frame: flagged entities and one-frame entities go.

#include "ecs/cleanup_system.h"
#include "ecs/systems.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Flagged Game, GameScore, GameSave and EventTracker entities, in that order.
struct DestroyDestroyedGameSystem : ecs::DestroyCleanupSystem {
  explicit DestroyDestroyedGameSystem(Contexts& contexts);
};
struct DestroyDestroyedPopupSystem : ecs::DestroyCleanupSystem {
  explicit DestroyDestroyedPopupSystem(Contexts& contexts);
};
// Every input entity of the frame, also those no system used.
struct DestroyInputInputSystem : ecs::DestroyCleanupSystem {
  explicit DestroyInputInputSystem(Contexts& contexts);
};
// The move records of the frame.
struct DestroyTileSystem : ecs::DestroyCleanupSystem {
  explicit DestroyTileSystem(Contexts& contexts);
};
struct DestroyScreenSizeChangeSystem : ecs::DestroyCleanupSystem {
  explicit DestroyScreenSizeChangeSystem(Contexts& contexts);
};
// Monster cards flagged destroyed; the others stay.
struct GoLabsCleanupSystem : ecs::DestroyCleanupSystem {
  explicit GoLabsCleanupSystem(Contexts& contexts);
};

struct InputCleanupSystems : ecs::Feature {
  explicit InputCleanupSystems(Contexts& contexts);
};
struct GameCleanupSystems : ecs::Feature {
  explicit GameCleanupSystems(Contexts& contexts);
};

}  // namespace slidelab
