/*
 * Turns an Undo request on the board into a backward slide: the last step of the history is looked
 * up, its character gets its old Tile back, and a TileUndone record is raised for the systems that
 * follow moves.
 */
#include "game/board/undo_system.h"

#include "game/board/game_contexts_extension.h"
#include "game/frame/scene/scene_extensions.h"
#include "game/services/analytics_events.h"

namespace slidelab {

UndoSystem::UndoSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game,
                                      {ecs::Trigger{GameMatcher::Undo(), ecs::GroupEvent::Added}}),
      _contexts(contexts) {}

void UndoSystem::Execute(std::vector<GameEntity*>& entities) {
  // The flag is a request: cleared whether or not it can be met, so the next one is heard.
  for (GameEntity* board : entities) {
    board->isUndo(false);
    if (MayUndo()) TakeBack(*board);
  }
}

bool UndoSystem::MayUndo() {
  return SceneContextsExtension::CheckIfCurrentSceneMatched(_contexts.scene, SceneType::GAME) &&
         !GameContextsExtension::CheckIfBoardHasCompleted(_contexts.game) &&
         GameContextsExtension::CheckIfNoPopupsAppear(_contexts);
}

void UndoSystem::TakeBack(GameEntity& board) {
  if (!board.hasUndoHistory() || board.undoHistory().value.empty()) return;
  std::vector<UndoStep> steps = board.undoHistory().value;
  const UndoStep last = steps.back();
  steps.pop_back();

  GameEntity* character = nullptr;
  // Other pieces may share the cell, so the one with a Player is picked. For a step from (2,3) to
  // (2,7) it is looked for at (2,7).
  for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(_contexts.game, last.to)) {
    if (e->hasPlayer()) character = e;
  }
  if (!character) return;
  // Written after the character is found, so a failed lookup leaves the history whole.
  board.ReplaceUndoHistory(std::move(steps));
  // Set before the Tile changes, so that whatever hears the new Tile finds the flag in place.
  character->isUndoSlide(true);
  character->ReplaceTile(last.from);
  _contexts.game.CreateEntity().AddTileUndone(last.from);
  RaiseAnalyticsEvent(_contexts.eventTracker, "undo");
}

}  // namespace slidelab
