#pragma once

#include <memory>

#include "engine/engine.h"
#include "game/frame/scene_controller.h"

namespace slidelab {

class IGameLevelConfig;

// The level book's controller: seeds the catalogue, the scene and the book entity, and
// runs the book's schedule.
class GameLevelController : public SceneController {
 public:
  GameLevelController(Contexts& contexts, engine::Engine& engine, IGameLevelConfig& levelConfig);
};

// The level book's schedule, in the order of cause and effect within a frame.
class GameLevelSystem : public ecs::Feature {
 public:
  GameLevelSystem(Contexts& contexts, engine::Engine& engine);
};

// The scene object that carries the controller and the catalogue.
class GameLevelControllerBehavior : public ControllerBehaviour {
 public:
  IGameLevelConfig* levelConfig = nullptr;

 protected:
  std::unique_ptr<SceneController> CreateController(Contexts& contexts) override;
};

}  // namespace slidelab
