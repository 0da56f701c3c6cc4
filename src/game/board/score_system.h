#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/board/text_view_score_step.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Counts one move per slide that covered at least one cell (one TileMoved each), and one
// less per move taken back (one TileUndone each).
class ScoreSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  // Links the scene's move-count label to the score entity and starts the count at 0/0.
  ScoreSystem(Contexts& contexts, engine::Engine& engine);

 protected:
  bool Filter(GameEntity& entity) override {
    return entity.hasTileMoved() || entity.hasTileUndone();
  }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  Contexts& _contexts;
  // Null when the scene has no label.
  TextViewScoreStep* _tvScore;
};

}  // namespace slidelab
