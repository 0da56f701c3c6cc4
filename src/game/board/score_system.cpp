/*
 * Keeps the move count in the shared score: the constructor links the label before writing 0/0, so
 * that the label can hear that first value, and each batch of slide and undo records becomes one
 * replacement.
 */
#include "game/board/score_system.h"

#include <algorithm>

namespace slidelab {

ScoreSystem::ScoreSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameEntity>(
          contexts.game, {ecs::Trigger{GameMatcher::TileMoved(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::TileUndone(), ecs::GroupEvent::Added}}),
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
  int moves = score.currentMove;
  for (const GameEntity* e : entities) moves += e->hasTileMoved() ? 1 : -1;
  // The limit applies to the batch's sum: at 5, two slides and one undo give 6; at 0, a lone undo
  // stays 0.
  _contexts.gameScore.ReplaceScore(std::max(moves, 0), score.bestMove);
}

}  // namespace slidelab
