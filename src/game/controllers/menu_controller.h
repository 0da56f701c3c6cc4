#pragma once

#include <memory>

#include "engine/engine.h"
#include "game/frame/scene_controller.h"

namespace slidelab {

class IGameConfig;

// The main menu's controller: seeds the configuration and the scene and runs the menu's
// schedule.
class MenuController : public SceneController {
 public:
  MenuController(Contexts& contexts, engine::Engine& engine, IGameConfig& gameConfig);
};

// The main menu's schedule, in the order of cause and effect within a frame.
class MenuSystem : public ecs::Feature {
 public:
  MenuSystem(Contexts& contexts, engine::Engine& engine);
};

// The scene object that carries the menu's controller and its configuration asset.
class MenuControllerBehavior : public ControllerBehaviour {
 public:
  IGameConfig* gameConfig = nullptr;

 protected:
  std::unique_ptr<SceneController> CreateController(Contexts& contexts) override;
};

}  // namespace slidelab
