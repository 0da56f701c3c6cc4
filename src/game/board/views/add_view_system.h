#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Gives every new board piece its scene object: the template named by its Asset, placed
// in its piece container under the "Board" object, linked to the entity.
class AddViewSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  // Where "Board" stands under "Views".
  static constexpr engine::Vec3 kBoardPosition{-2.49f, -4.7f, -2.0f};

  // The scene must hold an object tagged "Views"; "Board" is made under it.
  AddViewSystem(Contexts& contexts, engine::Engine& engine);

  // The linked view, or null when the template is missing or has no view (logged).
  IView* InstantiateView(GameEntity& entity, engine::SceneObject& parent);

  engine::SceneObject& board() const { return *_parent; }

 protected:
  bool Filter(GameEntity& entity) override { return entity.hasAsset() && !entity.hasView(); }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  engine::SceneObject& ParentOf(GameEntity& entity);

  engine::Engine& _engine;
  engine::SceneObject* _views;
  engine::SceneObject* _parent;
};

}  // namespace slidelab
