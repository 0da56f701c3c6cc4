#pragma once

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Watches the screen's pixel size and raises the screen-change notice when it differs
// from the last one seen; a scene's first frame always raises one.
class ScreenSizeChangeSystem : public ecs::IExecuteSystem {
 public:
  ScreenSizeChangeSystem(Contexts& contexts, engine::Engine& engine);
  void Execute() override;

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  int _screenWidth = 0;
  int _screenHeight = 0;
};

}  // namespace slidelab
