#include "game/game.h"

#include "game/scenes/scenes.h"

namespace slidelab {

Game::Game(engine::Engine& engine) : engine_(engine) {
  LoadConfiguration();
  scenes::RegisterSprites(engine);
  scenes::RegisterTemplates(engine);
  scenes::RegisterScenes(engine, *this);
}

void Game::LoadConfiguration() {
  // A broken asset is reported and the built-in defaults serve, so the game still runs.
  constexpr const char* kGameConfig = "config/GameConfig";
  constexpr const char* kLevelConfig = "config/GameLevelConfig";
  if (auto text = engine_.resources().LoadText(kGameConfig); !text) {
    engine_.log().Error(text.error());
  } else if (auto config = ScriptableGameConfig::FromJson(*text); !config) {
    engine_.log().Error(std::string(kGameConfig) + ": " + config.error());
  } else {
    gameConfig_ = *config;
  }
  if (auto text = engine_.resources().LoadText(kLevelConfig); !text) {
    engine_.log().Error(text.error());
  } else if (auto config = ScriptableGameLevelConfig::FromJson(*text); !config) {
    engine_.log().Error(std::string(kLevelConfig) + ": " + config.error());
  } else {
    levelConfig_ = *config;
  }
}

}  // namespace slidelab
