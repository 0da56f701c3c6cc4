#include "game/board/board_winning_system.h"

#include <cstdlib>

#include "game/board/game_contexts_extension.h"
#include "game/frame/config_constants.h"
#include "game/frame/scene/scene_extensions.h"
#include "game/progress/daily_win.h"
#include "game/services/analytics_events.h"

namespace slidelab {

// _playerEnds and _allPlayerEnds differ only in asking for Position. Their counts agree once every
// end cell has one, which Execute tests before it looks for matches.
BoardWinningSystem::BoardWinningSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<InputEntity>(
          contexts.input, {ecs::Trigger{InputMatcher::Input(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _players(contexts.game.GetGroup(
          GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Player()}))),
      _playerEnds(contexts.game.GetGroup(
          GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::PlayerEnd()}))),
      _allPlayerEnds(contexts.game.GetGroup(GameMatcher::PlayerEnd())),
      _pieces(contexts.game.GetGroup(GameMatcher::Piece())) {}

bool BoardWinningSystem::Filter(InputEntity& entity) {
  // Open windows do not matter here. Without a board there is nothing to win.
  return entity.hasInput() &&
         SceneContextsExtension::CheckIfCurrentSceneMatched(_contexts.scene, SceneType::GAME) &&
         _contexts.game.hasBoard() && _contexts.game.hasLevel() &&
         !GameContextsExtension::CheckIfBoardHasCompleted(_contexts.game);
}

void BoardWinningSystem::Execute(std::vector<InputEntity*>&) {
  // Before the board is built and every end cell's view is in place (a touch in the
  // board's very first frame), the end cells that count would be none, and the level
  // would pass for solved.
  if (_pieces.empty() || _allPlayerEnds.count() != _playerEnds.count()) return;
  int matched = 0;
  // Counts pairs on the same tile and of the same kind: character 2 on the tile of end cell -2
  // adds one, character 3 there adds none. The comparison with the number of end cells relies on
  // no two characters of one kind sharing a tile.
  for (const GameEntity* end : _playerEnds) {
    for (const GameEntity* character : _players) {
      if (character->hasTile() && end->hasTile() && character->tile().value == end->tile().value &&
          character->player().type == std::abs(end->playerEnd().type)) {
        ++matched;
      }
    }
  }
  if (matched != _playerEnds.count()) return;
  doGameSave();
  showWinningPopup();
}

void BoardWinningSystem::doGameSave() {
  const int moves = _contexts.gameScore.hasScore() ? _contexts.gameScore.score().currentMove : 0;
  // A made level leaves the book's progress as it is; the day's experiment keeps its streak.
  if (_contexts.game.hasGenerated()) {
    if (const auto day = _contexts.game.generated().day) {
      SaveDailyWin(_contexts, _engine, *day, moves);
    }
    doEventTracking();
    return;
  }
  _contexts.gameSave.CreateEntity().AddLevelOverrideSave(
      OverrideSaveEntity{moves, _contexts.game.level().value});
  doEventTracking();
}

void BoardWinningSystem::doEventTracking() {
  RaiseAnalyticsEvent(_contexts.eventTracker, "score");
}

void BoardWinningSystem::showWinningPopup() {
  GameContextsExtension::markBoardStatusCompleted(_contexts.game);
  const ScoreComponent score =
      _contexts.gameScore.hasScore() ? _contexts.gameScore.score() : ScoreComponent{};
  PopupEntity& popup = _contexts.popup.CreateEntity();
  // Meeting the target is enough: with a target of 5, 5 moves ask for LEVEL_COMPLETE and 6 for
  // BEST_MOVE.
  if (score.currentMove > score.bestMove) {
    popup.AddPopupWindow(PopupWindowComponent::Window::BEST_MOVE);
    _engine.audio().PlaySound(ConfigConstants::SFX_GAME_RESULT_RETRY);
  } else {
    popup.AddPopupWindow(PopupWindowComponent::Window::LEVEL_COMPLETE);
    _engine.audio().PlaySound(ConfigConstants::SFX_GAME_RESULT_SUCCESS);
  }
  _engine.log().Info("Yeah, You have complete this level");
}

}  // namespace slidelab
