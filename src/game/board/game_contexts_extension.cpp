#include "game/board/game_contexts_extension.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/board/make_level_system.h"
#include "game/frame/contexts/popup_contexts_extension.h"
#include "game/services/analytics_events.h"
#include "levels/board.h"
#include "levels/level_files.h"

namespace slidelab {
namespace {

// Corner obstacles a character enters when moving in a direction (one table for the game
// and the solver); it stops inside, against the closed side ahead of it.
bool EntersObstacle(CellPair step, int obstacle) {
  const auto direction = levels::DirectionFromStep(levels::Cell{step.x, step.y});
  return direction && levels::EntersObstacle(obstacle, *direction);
}

float SquaredDistance(Float3 a, Float3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

bool GameContextsExtension::CheckIfBoardHasCompleted(GameContext& game) {
  GameEntity* board = game.boardEntity();
  return board && board->hasBoardStatus() &&
         board->boardStatus().state == BoardStatus::State::COMPLETED;
}

bool GameContextsExtension::CheckIfNoPopupsAppear(Contexts& contexts) {
  return contexts.popup.count() == 0;
}

void GameContextsExtension::markBoardStatusCompleted(GameContext& game) {
  game.boardEntity()->ReplaceBoardStatus(BoardStatus::State::COMPLETED);
}

GameEntity* GameContextsExtension::FindObstacle(GameContext& game, CellPair tileXY) {
  GameEntity* character = nullptr;
  for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(game, tileXY)) {
    if (e->hasObstacle()) return e;
    if (!character && e->isInteractive()) character = e;
  }
  return character;
}

bool GameContextsExtension::IsBlock(GameContext& game, CellPair tileXY) {
  for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(game, tileXY)) {
    if (e->isPiece()) return true;
  }
  return false;
}

bool GameContextsExtension::HasPlayer(GameContext& game, CellPair tileXY) {
  for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(game, tileXY)) {
    if (e->hasPlayer()) return true;
  }
  return false;
}

CellPair GameContextsExtension::GetAvailableTileXYByDirection(Contexts& contexts,
                                                              CellPair direction, CellPair s) {
  GameContext& game = contexts.game;
  const CellPair size = contexts.config.gameConfig().value->BoardSize();
  CellPair step{0, 0};
  if (direction.x == 1) {
    step = {1, 0};
  } else if (direction.x == -1) {
    step = {-1, 0};
  } else if (direction.y == 1) {
    step = {0, 1};
  } else if (direction.y == -1) {
    step = {0, -1};
  } else {
    return s;
  }

  CellPair r = s;
  // The walk starts on s itself, which holds the moving character.
  for (CellPair c = s; c.x >= 0 && c.x < size.x && c.y >= 0 && c.y < size.y;
       c = CellPair{c.x + step.x, c.y + step.y}) {
    GameEntity* o = FindObstacle(game, c);
    if (!IsBlock(game, c)) return r;  // the floor ends
    if (o) {
      const bool start = c == s;
      if (!start && HasPlayer(game, c)) return r;  // another character
      // Entering a corner obstacle stops inside it; at s this keeps the character from
      // leaving through a closed side.
      if (o->hasObstacle() && EntersObstacle(step, o->obstacle().value)) return c;
      if (!start) return r;  // a side that cannot be entered, or a solid obstacle
    }
    r = c;
  }
  return r;
}

CellPair GameContextsExtension::GetTileXYByPosition(GameContext& game, Float3 position) {
  static const ecs::Matcher located =
      GameMatcher::AllOf({GameMatcher::Tile(), GameMatcher::GlobalPosition()});
  const GameEntity* best = nullptr;
  float bestDistance = 0;
  for (const GameEntity* e : game.GetGroup(located)) {
    const float d = SquaredDistance(e->globalPosition().value, position);
    // On a tie the earlier-made entity wins, whatever the group's order.
    if (!best || d < bestDistance ||
        (d == bestDistance && e->creationIndex() < best->creationIndex())) {
      best = e;
      bestDistance = d;
    }
  }
  return best ? best->tile().value : CellPair{0, 0};
}

void GameContextsExtension::PlayNextLevel(GameContext& game, engine::Log& log) {
  GameEntity* board = game.boardEntity();
  if (!board) {
    log.Error("PlayNextLevel: the Game context has no board entity");
    return;
  }
  GameLevel next = GameLevel::LEVEL_1_1;
  if (board->hasLevel()) {
    const auto& order = levels::kLevels;
    const auto it = std::find(order.begin(), order.end(), ToInt(board->level().value));
    // After the last level, and for a value that is no level, play the first again.
    if (it != order.end() && it + 1 != order.end()) next = static_cast<GameLevel>(*(it + 1));
  } else {
    log.Error("PlayNextLevel: the board entity has no level; playing 1-1");
  }
  board->ReplaceLevel(next);
}

void GameContextsExtension::PlayOnAfterWin(Contexts& contexts, engine::Log& log) {
  GameEntity* board = contexts.game.boardEntity();
  if (!board) return;
  if (!board->hasGenerated()) {
    PlayNextLevel(contexts.game, log);
    return;
  }
  const GeneratedComponent made = board->generated();
  if (made.day) {
    contexts.scene.ReplaceScene(SceneType::MENU);
    return;
  }
  board->ReplaceMakeLevel(MakeLevelSystem::NextEndless(made.level), std::nullopt);
}

void GameContextsExtension::PlayMadeLevel(GameContext& game,
                                          const levels::GeneratorRequest& request,
                                          std::optional<std::int64_t> day) {
  GameEntity* entity = game.levelEntity();
  if (!entity) entity = &game.CreateEntity();
  // No book level: no guide of the book's first levels, no book record matches it.
  entity->ReplaceLevel(kMadeLevel);
  if (entity->hasGenerated()) entity->RemoveGenerated();
  entity->ReplaceMakeLevel(request, day);
}

void GameContextsExtension::ResetCurrentLevel(Contexts& contexts) {
  if (GameEntity* board = contexts.game.boardEntity()) board->isReset(true);
  PopupContextsExtension::Clear(contexts.popup);
  RaiseAnalyticsEvent(contexts.eventTracker, "reset");
}

void GameContextsExtension::UndoLastMove(GameContext& game) {
  if (GameEntity* board = game.boardEntity()) board->isUndo(true);
}

void GameContextsExtension::PlayLevel(GameContext& game, GameLevel level, engine::Log& log) {
  GameEntity* entity = game.levelEntity();
  if (!entity) entity = &game.CreateEntity();
  // Back from a made level to the book.
  if (entity->hasGenerated()) entity->RemoveGenerated();
  if (entity->hasMakeLevel()) entity->RemoveMakeLevel();
  try {
    entity->ReplaceLevel(level);
  } catch (const std::exception& e) {
    log.Error(std::string("PlayLevel: ") + e.what() + "; playing 1-1");
    entity->ReplaceLevel(GameLevel::LEVEL_1_1);
  }
}

GameLevel GameContextsExtension::CurrentLevel(GameContext& game) {
  return game.hasLevel() ? game.level().value : GameLevel::LEVEL_1_1;
}

engine::SceneObject& GameContextsExtension::ActiveChild(engine::SceneObject& object, bool active) {
  for (engine::SceneObject* child : object.children()) child->SetActive(active);
  return object;
}

}  // namespace slidelab
