#pragma once

#include <memory>

#include "engine/engine.h"
#include "game/frame/scene_controller.h"

namespace slidelab {

// The lab's controller: sets the scene and runs the lab's schedule.
class GoLabController : public SceneController {
 public:
  GoLabController(Contexts& contexts, engine::Engine& engine);
};

// The lab's schedule, in the order of cause and effect within a frame.
class GoLabSystem : public ecs::Feature {
 public:
  GoLabSystem(Contexts& contexts, engine::Engine& engine);
};

class GoLabControllerBehaviour : public ControllerBehaviour {
 protected:
  std::unique_ptr<SceneController> CreateController(Contexts& contexts) override {
    return std::make_unique<GoLabController>(contexts, engine());
  }
};

}  // namespace slidelab
