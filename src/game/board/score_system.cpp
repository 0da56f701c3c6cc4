#include "game/board/score_system.h"

namespace slidelab {

ScoreSystem::ScoreSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameEntity>(
          contexts.game, {ecs::Trigger{GameMatcher::TileMoved(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _tvScore(engine.FindObjectOfType<TextViewScoreStep>()) {
  if (_tvScore) {
    // The controller makes the score entity before the schedule; make it if it did not.
    GameScoreEntity* score = contexts.gameScore.scoreEntity();
    if (!score) score = &contexts.gameScore.ReplaceScore(0, 0);
    _tvScore->Link(*score);
  }
  contexts.gameScore.ReplaceScore(0, 0);
}

void ScoreSystem::Execute(std::vector<GameEntity*>& entities) {
  const ScoreComponent score = _contexts.gameScore.score();
  _contexts.gameScore.ReplaceScore(score.currentMove + static_cast<int>(entities.size()),
                                   score.bestMove);
}

}  // namespace slidelab
