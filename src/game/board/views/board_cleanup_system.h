#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// When the board entity is flagged destroyed, every piece goes with it in the same frame.
class BoardCleanupSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  explicit BoardCleanupSystem(Contexts& contexts);

 protected:
  bool Filter(GameEntity& entity) override { return entity.isDestroyed(); }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  ecs::TypedGroup<GameEntity>& _pieces;
  std::vector<GameEntity*> _buffer;
};

}  // namespace slidelab
