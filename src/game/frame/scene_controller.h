#pragma once

#include <memory>

#include "ecs/systems.h"
#include "engine/behaviour.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// A logic scene's controller: seeds the contexts when made and owns the scene's schedule.
class SceneController {
 public:
  explicit SceneController(Contexts& contexts) : _contexts(contexts) {}
  virtual ~SceneController() = default;
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  void Initialize() { _systems.Initialize(); }
  // The execute phase, then the clean-up phase. A failure in the execute phase skips the
  // clean-up of this frame; the engine logs it and the next frame runs normally.
  void Execute() {
    _systems.Execute();
    _systems.Cleanup();
  }

  ecs::Feature& systems() { return _systems; }

 protected:
  Contexts& _contexts;
  ecs::Feature _systems;
};

// The scene object that holds a controller: made when the object is created, initialised
// on its first frame, run every frame.
class ControllerBehaviour : public engine::Behaviour {
 public:
  SceneController* controller() const { return controller_.get(); }

 protected:
  virtual std::unique_ptr<SceneController> CreateController(Contexts& contexts) = 0;

  void Awake() override { controller_ = CreateController(Contexts::sharedInstance()); }
  // A controller that could not be made (its failure is in the log) runs nothing.
  void Start() override {
    if (controller_) controller_->Initialize();
  }
  void Update() override {
    if (controller_) controller_->Execute();
  }

 private:
  std::unique_ptr<SceneController> controller_;
};

}  // namespace slidelab
