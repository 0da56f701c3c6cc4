/*
 * Passes destruction on from the board to the piece group once one entity has Board, Level and
 * Destroyed together.
 */
#include "game/board/views/board_cleanup_system.h"

namespace slidelab {

BoardCleanupSystem::BoardCleanupSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game,
                     {ecs::Trigger{GameMatcher::AllOf({GameMatcher::Board(), GameMatcher::Level(),
                                                       GameMatcher::Destroyed()}),
                                   ecs::GroupEvent::Added}}),
      _pieces(contexts.game.GetGroup(GameMatcher::Piece())) {}

void BoardCleanupSystem::Execute(std::vector<GameEntity*>&) {
  // The loop runs over a copy, so it holds even if flagging a piece changes the group.
  _pieces.CopyTo(_buffer);
  for (GameEntity* piece : _buffer) piece->isDestroyed(true);
  _buffer.clear();
}

}  // namespace slidelab
