#pragma once

#include "engine/scene_object.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// A hint's move on the board: a ring around the character to move and an arrow along its
// slide to a stop mark on the cell where it will rest. It stands on the character's cell
// and goes when its entity is destroyed.
class HintMarkView : public BaseView, public IView, public IGameDestroyedListener {
 public:
  static constexpr float kPulseSeconds = 0.6f;
  static constexpr float kPulseScale = 1.08f;

  // Set on the template; each may be missing.
  engine::SceneObject* ring = nullptr;
  engine::SceneObject* arrow = nullptr;
  engine::SceneObject* shaft = nullptr;
  engine::SceneObject* head = nullptr;
  engine::SceneObject* stop = nullptr;

  void Link(ecs::Entity& entity) override;
  void OnDestroyed(GameEntity& entity) override;

 private:
  void Show(CellPair from, CellPair to);
};

}  // namespace slidelab
