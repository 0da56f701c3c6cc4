#pragma once

#include <string>
#include <string_view>

#include "engine/result.h"
#include "game/frame/contexts/config.h"

namespace slidelab {

// The designer's board settings, read from a JSON asset:
//   {"boardSize": [9, 16], "gameLevel": 101, "userId": ""}
class ScriptableGameConfig final : public IGameConfig {
 public:
  static constexpr float kTileWidth = 0.625f;

  ScriptableGameConfig() = default;
  ScriptableGameConfig(CellPair boardSize, slidelab::GameLevel level)
      : _boardSize(boardSize), _gameLevel(level) {}

  // Reads the asset text; a malformed text, a board larger than 9 x 16 or a level that is
  // not one of the forty is an error naming the key, what it holds and what is accepted.
  static engine::Result<ScriptableGameConfig> FromJson(std::string_view text);

  CellPair BoardSize() const override { return _boardSize; }
  slidelab::GameLevel GameLevel() const override { return _gameLevel; }
  float Tile_W() const override { return kTileWidth; }
  const std::string& userId() const override { return _userId; }
  void userId(std::string value) override { _userId = std::move(value); }

 private:
  CellPair _boardSize{9, 16};
  slidelab::GameLevel _gameLevel = GameLevel::LEVEL_1_1;
  std::string _userId;
};

// The level catalogue, read from a JSON asset:
//   {"gameLevels": [{"chemicalType": "O2", "levels": [101, 102]}, ...]}
class ScriptableGameLevelConfig final : public IGameLevelConfig {
 public:
  // As ScriptableGameConfig::FromJson; a bad level is named by its place in the lists.
  static engine::Result<ScriptableGameLevelConfig> FromJson(std::string_view text);

  const std::vector<GameSetting>& GameLevels() const override { return _gameLevels; }

 private:
  std::vector<GameSetting> _gameLevels;
};

// A chemical's name as in the catalogue ("O2", "H2O"); empty for a value outside 1..20.
std::string_view ChemicalTypeName(ChemicalType type);
bool IsGameLevel(int value);

}  // namespace slidelab
