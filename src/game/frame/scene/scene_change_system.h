#pragma once

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Reacts to a replaced Scene: tears down what must not outlive the scene and asks for
// the new scene, which the last clean-up of the frame loads.
class SceneChangeSystem : public ecs::ReactiveSystem<SceneEntity>, public ecs::IInitializeSystem {
 public:
  SceneChangeSystem(Contexts& contexts, engine::Engine& engine);

  // Links the scene's one scene view to the scene entity.
  void Initialize() override;

 protected:
  bool Filter(SceneEntity& entity) override { return entity.hasScene(); }
  void Execute(std::vector<SceneEntity*>& entities) override;

 private:
  void OnBeforeSceneChange();

  Contexts& _contexts;
  engine::Engine& _engine;
  std::vector<LevelEntity*> _levels;
};

// Clean-up: turns a pending scene request into the load of that engine scene.
class DestroySceneSystem : public ecs::ICleanupSystem {
 public:
  DestroySceneSystem(Contexts& contexts, engine::Engine& engine);
  void Cleanup() override;

 private:
  engine::Engine& _engine;
  ecs::TypedGroup<SceneEntity>& _scenes;
  std::vector<SceneEntity*> _buffer;
};

struct SceneCleanupSystem : ecs::Feature {
  SceneCleanupSystem(Contexts& contexts, engine::Engine& engine) {
    Add<DestroySceneSystem>(contexts, engine);
  }
};

}  // namespace slidelab
