#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Keeps a hint's mark on the board until the board changes under it: the next move, an
// undo, a reset or another level take it off.
class HintMarkSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  HintMarkSystem(Contexts& contexts, engine::Engine& engine);

 protected:
  // A reset flag may be cleared again by the rebuild before this runs; that it came is enough.
  bool Filter(GameEntity&) override { return true; }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  engine::Engine& _engine;
};

}  // namespace slidelab
