#include "game/board/process_input_system.h"

#include "game/board/game_contexts_extension.h"
#include "game/frame/scene/scene_extensions.h"

namespace slidelab {

ProcessInputSystem::ProcessInputSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(
          contexts.input, {ecs::Trigger{InputMatcher::Input(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _players(contexts.game.GetGroup(GameMatcher::AllOf(
          {GameMatcher::Position(), GameMatcher::Piece(), GameMatcher::Interactive()}))) {}

bool ProcessInputSystem::Filter(InputEntity& entity) {
  return entity.hasInput() &&
         SceneContextsExtension::CheckIfCurrentSceneMatched(_contexts.scene, SceneType::GAME) &&
         !GameContextsExtension::CheckIfBoardHasCompleted(_contexts.game) &&
         GameContextsExtension::CheckIfNoPopupsAppear(_contexts);
}

void ProcessInputSystem::Execute(std::vector<InputEntity*>& entities) {
  // One input per frame; at a release after a swipe the swipe comes first.
  const InputComponent input = entities.front()->input();
  GameContext& game = _contexts.game;
  const CellPair a =
      GameContextsExtension::GetTileXYByPosition(game, Float3{input.point.x, input.point.y, 0});

  _players.CopyTo(_buffer);
  for (GameEntity* character : _buffer) {
    if (!character->hasTile() || character->tile().value != a) continue;
    markBoardStatusPlaying();
    // From the character's own cell: its view's position catches up a frame after a move
    // and may meet another piece's, so it cannot tell where the next move starts.
    const CellPair s = character->tile().value;
    const CellPair d =
        GameContextsExtension::GetAvailableTileXYByDirection(_contexts, input.value, s);
    character->ReplacePlayerState(PlayerStateComponent::State::BUSY);
    character->isUndoSlide(false);
    // Replaced even when unchanged, so that the view hears of every handled touch.
    character->ReplaceTile(d);
    // Between whole cells any distance of one cell or more is simply a different cell.
    if (d != a) {
      game.CreateEntity().AddTileMoved(d);
      RecordMove(s, d);
    }
  }
}

void ProcessInputSystem::RecordMove(CellPair from, CellPair to) {
  GameEntity* board = _contexts.game.boardEntity();
  if (!board) return;
  std::vector<UndoStep> steps;
  if (board->hasUndoHistory()) steps = board->undoHistory().value;
  steps.push_back({from, to});
  board->ReplaceUndoHistory(std::move(steps));
}

void ProcessInputSystem::markBoardStatusPlaying() {
  if (GameEntity* board = _contexts.game.boardEntity()) {
    board->ReplaceBoardStatus(BoardStatus::State::PLAYING);
  }
}

}  // namespace slidelab
