#pragma once

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Watches the screen's pixel size and raises the screen-change notice when it differs
// from the last one seen. A scene's first notice is raised as its schedule starts, so that
// the board's fitting, which runs earlier in the frame, fits the scene's first frame.
class ScreenSizeChangeSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
 public:
  ScreenSizeChangeSystem(Contexts& contexts, engine::Engine& engine);
  void Initialize() override;
  void Execute() override;

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  int _screenWidth = 0;
  int _screenHeight = 0;
};

}  // namespace slidelab
