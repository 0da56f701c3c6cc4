#pragma once

#include <string>
#include <vector>

#include "game/frame/contexts/enums.h"
#include "game/frame/contexts/types.h"

namespace slidelab {

// The board and start-up settings of the game.
class IGameConfig {
 public:
  virtual ~IGameConfig() = default;
  virtual CellPair BoardSize() const = 0;
  virtual slidelab::GameLevel GameLevel() const = 0;
  virtual float Tile_W() const = 0;
  virtual const std::string& userId() const = 0;
  virtual void userId(std::string value) = 0;
};

struct LevelSetting {
  slidelab::GameLevel level = GameLevel::LEVEL_1_1;
};

// One experiment of the level book and its levels in row order.
struct GameSetting {
  ChemicalType chemicalType = ChemicalType::O2;
  std::vector<LevelSetting> levels;
};

// The level catalogue: the experiments in book order.
class IGameLevelConfig {
 public:
  virtual ~IGameLevelConfig() = default;
  virtual const std::vector<GameSetting>& GameLevels() const = 0;
};

}  // namespace slidelab
