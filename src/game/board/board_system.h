#pragma once

#include <string_view>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "engine/result.h"
#include "game/frame/contexts/contexts.h"
#include "levels/grid.h"
#include "levels/level_files.h"

namespace slidelab {

// Builds the board of the current level from its Map, Block and Setup grids: one Game
// entity per piece, the level's best-move target and a fresh move count. Rebuilds whenever
// the board entity gains Board, gains or changes Level or Generated, or is flagged Reset.
class BoardSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
 public:
  static constexpr std::string_view RESOURCE_PATH_MAP = levels::RESOURCE_PATH_MAP;
  static constexpr std::string_view RESOURCE_PATH_BLOCK = levels::RESOURCE_PATH_BLOCK;
  static constexpr std::string_view RESOURCE_PATH_SETUP = levels::RESOURCE_PATH_SETUP;
  static constexpr std::string_view RESOURCE_PATH_DEFAULT_SCORE =
      levels::RESOURCE_PATH_DEFAULT_SCORE;

  BoardSystem(Contexts& contexts, engine::Engine& engine);

  // Raises "board_started", once per start of the board scene.
  void Initialize() override;

  // One grid file of the level; `path` is one of the three folders. A file that cannot be
  // loaded or parsed is an error naming the file (and the line, when one is at fault).
  engine::Result<levels::LevelGrid> FetchData(GameLevel gameLevel, std::string_view path);
  // The level's best-move target; 0 when the level has no entry.
  int FetchDefaultScore(GameLevel gameLevel);

  // The new piece, or null for a code that makes no piece.
  GameEntity* CreateBlocker(int x, int y, int type);
  GameEntity* CreateObstacle(int x, int y, int type);
  GameEntity* CreatePlayer(int x, int y, int type);

  // Template names of the pieces; empty for a code without one.
  static std::string_view GetPieceType(int type);
  static std::string_view GetObstacleType(int type);
  static std::string_view GetPlayerType(int type);

 protected:
  bool Filter(GameEntity& entity) override { return entity.hasBoard() && entity.hasLevel(); }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  void Build(GameEntity& board);
  // A made level: its grids and its proven optimal length as the target.
  void BuildMade(GameEntity& board, const GeneratedComponent& made, CellPair size);
  // Calls create for every cell of the grid within the board, row by row from the bottom.
  template <class F>
  void ForEachCell(const levels::LevelGrid& grid, CellPair size, F create);
  GameEntity* Create(int x, int y, int type, std::string_view parent, Float3 pos,
                     std::string_view assetType);

  Contexts& _contexts;
  engine::Engine& _engine;
  ecs::TypedGroup<GameEntity>& _pieces;
  std::vector<GameEntity*> _buffer;
};

}  // namespace slidelab
