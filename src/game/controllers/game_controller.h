#pragma once

#include <memory>

#include "engine/engine.h"
#include "game/frame/scene_controller.h"

namespace slidelab {

class IGameConfig;
class IGameLevelConfig;

// The board scene's controller: seeds the configuration, the scene, the move count and
// the board entity, and runs the board's schedule.
class GameController : public SceneController {
 public:
  GameController(Contexts& contexts, engine::Engine& engine, IGameConfig& gameConfig,
                 IGameLevelConfig& levelConfig);
};

// The board's schedule, in the order of cause and effect within a frame.
class GameSystems : public ecs::Feature {
 public:
  GameSystems(Contexts& contexts, engine::Engine& engine);
};

// The scene object that carries the controller and the configuration assets. The screen
// never sleeps while the board runs.
class GameControllerBehaviour : public ControllerBehaviour {
 public:
  IGameConfig* gameConfig = nullptr;
  IGameLevelConfig* levelConfig = nullptr;

 protected:
  std::unique_ptr<SceneController> CreateController(Contexts& contexts) override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace slidelab
