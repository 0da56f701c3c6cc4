#pragma once

// The pop-up manager's place in a logic scene's schedule. Only the controllers add it, so
// that a subsystem whose scene shows windows need not know the pop-up subsystem: it asks
// for a window with a Popup entity and the manager reacts.

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

struct PopupManagerSystems : ecs::Feature {
  PopupManagerSystems(Contexts& contexts, engine::Engine& engine);
};

}  // namespace slidelab
