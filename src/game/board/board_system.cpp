#include "game/board/board_system.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "game/board/board_system_extensions.h"
#include "game/services/analytics_events.h"
#include "levels/cell_codes.h"
#include "levels/default_score.h"
#include "levels/level_files.h"

namespace slidelab {
namespace {

constexpr const char* kFloorContainer = "Pieces";
constexpr const char* kObstacleContainer = "Obstacles";
constexpr const char* kPlayerContainer = "Players";
// Obstacles stand in front of the floor, characters and end cells in front of obstacles.
constexpr Float3 kFloorDepth{0, 0, 0};
constexpr Float3 kObstacleDepth{0, 0, -1.1f};
constexpr Float3 kPlayerDepth{0, 0, -1.2f};

}  // namespace

BoardSystem::BoardSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameEntity>(
          contexts.game, {ecs::Trigger{GameMatcher::Board(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::Level(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::Reset(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::Generated(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _pieces(contexts.game.GetGroup(
          GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Piece()}))) {}

void BoardSystem::Initialize() {
  RaiseAnalyticsEvent(_contexts.eventTracker, "board_started");
}

void BoardSystem::Execute(std::vector<GameEntity*>& entities) {
  // Board is unique, so at most one entity passes the filter.
  Build(*entities.front());
}

void BoardSystem::Build(GameEntity& board) {
  // The pieces of the previous build go at this frame's clean-up; until then the new ones
  // stand beside them.
  _pieces.CopyTo(_buffer);
  for (GameEntity* piece : _buffer) piece->isDestroyed(true);
  // A new build starts a new record of moves: undo goes back to the level's start at most.
  if (board.hasUndoHistory()) board.RemoveUndoHistory();

  const GameLevel level = board.level().value;
  const CellPair size = board.board().value;
  // A level still being made: the board stays empty until it is there.
  if (_contexts.game.hasMakeLevel()) return;
  if (_contexts.game.hasGenerated()) {
    BuildMade(board, _contexts.game.generated(), size);
    return;
  }
  struct Layer {
    std::string_view folder;
    GameEntity* (BoardSystem::*create)(int, int, int);
  };
  const Layer layers[] = {{RESOURCE_PATH_MAP, &BoardSystem::CreateBlocker},
                          {RESOURCE_PATH_BLOCK, &BoardSystem::CreateObstacle},
                          {RESOURCE_PATH_SETUP, &BoardSystem::CreatePlayer}};
  // Every grid is read before a piece is made: the floor of a level whose obstacles or
  // characters cannot be read would be a board without end cells, solved by any touch.
  std::array<levels::LevelGrid, std::size(layers)> grids;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    auto grid = FetchData(level, layers[i].folder);
    if (!grid) {
      // An asset error stops the build here: no pieces, no score, no Reset cleared, no
      // new status.
      _engine.log().Error(grid.error() + "; the board of level " + levels::LevelName(ToInt(level)) +
                          " is not built");
      return;
    }
    grids[i] = *grid;
  }
  // Grid by grid: all floor cubes, then all obstacles, then characters and end cells.
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const auto create = layers[i].create;
    ForEachCell(grids[i], size, [&](int x, int y, int type) { (this->*create)(x, y, type); });
  }

  _contexts.gameScore.ReplaceScore(0, FetchDefaultScore(level));
  board.isReset(false);
  _contexts.game.boardEntity()->ReplaceBoardStatus(BoardStatus::State::STARTED);
  RaiseAnalyticsEvent(_contexts.eventTracker, "playing_board_" + levels::LevelName(ToInt(level)));
}

void BoardSystem::BuildMade(GameEntity& board, const GeneratedComponent& made, CellPair size) {
  ForEachCell(made.level.map, size, [&](int x, int y, int type) { CreateBlocker(x, y, type); });
  ForEachCell(made.level.block, size, [&](int x, int y, int type) { CreateObstacle(x, y, type); });
  ForEachCell(made.level.setup, size, [&](int x, int y, int type) { CreatePlayer(x, y, type); });
  // The target is the optimal length the solver proved.
  _contexts.gameScore.ReplaceScore(0, made.level.moves);
  board.isReset(false);
  _contexts.game.boardEntity()->ReplaceBoardStatus(BoardStatus::State::STARTED);
  RaiseAnalyticsEvent(_contexts.eventTracker,
                      made.day ? "playing_board_daily" : "playing_board_endless");
}

template <class F>
void BoardSystem::ForEachCell(const levels::LevelGrid& grid, CellPair size, F create) {
  // The grid is the largest board there is; a larger configured size builds no more.
  const int width = std::clamp(size.x, 0, levels::kGridColumns);
  // A negative size becomes 0 and builds nothing, and the upper bound keeps grid.at within the
  // grid's rows.
  const int height = std::clamp(size.y, 0, levels::kGridRows);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) create(x, y, grid.at(x, y));
  }
}

engine::Result<levels::LevelGrid> BoardSystem::FetchData(GameLevel gameLevel,
                                                         std::string_view path) {
  return BoardSystemExtensions::FetchLevelGrid(_engine, gameLevel, path);
}

int BoardSystem::FetchDefaultScore(GameLevel gameLevel) {
  auto text = _engine.resources().LoadText(RESOURCE_PATH_DEFAULT_SCORE, levels::kLevelFileLimit);
  if (!text) {
    _engine.log().Error(text.error());
    return 0;
  }
  const levels::DefaultScore score = levels::FindDefaultScore(*text, ToInt(gameLevel));
  if (score.error) {
    _engine.log().Error(std::string(RESOURCE_PATH_DEFAULT_SCORE) + ", line " +
                        std::to_string(score.line) + ": " + *score.error);
    return 0;
  }
  return score.target;
}

GameEntity* BoardSystem::CreateBlocker(int x, int y, int type) {
  return Create(x, y, type, kFloorContainer, kFloorDepth, GetPieceType(type));
}

GameEntity* BoardSystem::CreateObstacle(int x, int y, int type) {
  GameEntity* e = Create(x, y, type, kObstacleContainer, kObstacleDepth, GetObstacleType(type));
  if (e) e->AddObstacle(type);
  return e;
}

GameEntity* BoardSystem::CreatePlayer(int x, int y, int type) {
  GameEntity* e = Create(x, y, type, kPlayerContainer, kPlayerDepth, GetPlayerType(type));
  if (!e) return nullptr;
  // The sign tells the two kinds apart: code 2 makes an interactive character, -2 the end cell
  // meant for it, which keeps its negative code. BoardWinningSystem takes the absolute value to
  // pair them. Zero cannot get here, as Create returns null for it.
  if (type > 0) {
    e->isInteractive(true);
    e->AddPlayerState(PlayerStateComponent::State::DEFAULT);
    e->AddPlayer(type);
  } else {
    e->AddPlayerEnd(type);
  }
  return e;
}

GameEntity* BoardSystem::Create(int x, int y, int type, std::string_view parent, Float3 pos,
                                std::string_view assetType) {
  // Both an empty cell and a code without a template leave no entity behind, so callers must check
  // for null before adding components.
  if (type == 0 || assetType.empty()) return nullptr;
  GameEntity& e = _contexts.game.CreateEntity();
  e.isPiece(true);
  e.AddAssignParent(std::string(parent), pos);
  e.AddAsset(std::string(assetType));
  // The tile is the cell in the grid, with y counted from the bottom row. Position is not set
  // here, so groups that ask for it leave the piece out until it has one.
  e.AddTile(CellPair{x, y});
  return &e;
}

std::string_view BoardSystem::GetPieceType(int type) {
  return levels::GetPieceType(type);
}
std::string_view BoardSystem::GetObstacleType(int type) {
  return levels::GetObstacleType(type);
}
std::string_view BoardSystem::GetPlayerType(int type) {
  return levels::GetPlayerType(type);
}

}  // namespace slidelab
