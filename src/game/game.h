#pragma once

#include "engine/engine.h"
#include "game/config/asset_configs.h"
#include "game/config/scriptable_game_config.h"

namespace slidelab {

// The game on an engine: its designer configuration, sprites, object templates and the
// build list of scenes. Outlives the scenes it registers.
class Game {
 public:
  // Build indexes of the scenes.
  static constexpr int kConsentScene = 0;
  static constexpr int kMenuScene = 1;
  static constexpr int kLabScene = 2;
  static constexpr int kLevelBookScene = 3;
  static constexpr int kBoardScene = 4;
  static constexpr int kSplashScene = 5;

  explicit Game(engine::Engine& engine);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  ScriptableGameConfig& gameConfig() { return gameConfig_; }
  ScriptableGameLevelConfig& levelConfig() { return levelConfig_; }
  ScriptableElementAssetConfig& elementAssetConfig() { return elementAssetConfig_; }
  ScriptableMonsterAssetConfig& monsterAssetConfig() { return monsterAssetConfig_; }

 private:
  void LoadConfiguration();
  // After the sprites are registered, as the tables name them.
  void LoadSpriteTables();
  void LoadPhrases();

  engine::Engine& engine_;
  ScriptableGameConfig gameConfig_;
  ScriptableGameLevelConfig levelConfig_;
  ScriptableElementAssetConfig elementAssetConfig_;
  ScriptableMonsterAssetConfig monsterAssetConfig_;
};

}  // namespace slidelab
