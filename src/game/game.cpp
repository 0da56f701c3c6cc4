/*
 * Start-up of the game, run wholly from the constructor: settings first, then music, sprites,
 * sprite tables, phrases, templates and scenes. The loaders fill the members that later steps and
 * the registered scenes draw on, so their order matters. A settings or table asset that fails to
 * load or parse is logged, and its member keeps the value it had.
 */
#include "game/game.h"

#include <string>

#include "game/presentation/bgm_change_system.h"
#include "game/scenes/scenes.h"
#include "game/text_language.h"

namespace slidelab {

Game::Game(engine::Engine& engine) : engine_(engine) {
  LoadConfiguration();
  // One playlist; the menu song plays from the start, the scenes switch it from there.
  engine.audio().SetPlaylist({BgmChangeSystem::MENU_SONG, BgmChangeSystem::GAME_SONG});
  engine.audio().TriggerPlaylistClip(BgmChangeSystem::MENU_SONG);
  scenes::RegisterSprites(engine);
  LoadSpriteTables();
  LoadPhrases();
  // Takes the element table, so LoadSpriteTables must have run; earlier, it would be handed the
  // table still unfilled.
  scenes::RegisterTemplates(engine, elementAssetConfig_);
  scenes::RegisterScenes(engine, *this);
}

void Game::LoadConfiguration() {
  // A broken asset is reported and the built-in defaults serve, so the game still runs.
  constexpr const char* kGameConfig = "config/GameConfig";
  constexpr const char* kLevelConfig = "config/GameLevelConfig";
  // `text` and `config` stay in scope down the whole else-if chain, so `*text` is reached only
  // after a successful load and `*config` only after a successful parse.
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

void Game::LoadSpriteTables() {
  auto& resources = engine_.resources();
  auto& log = engine_.log();
  // The two tables load independently: a failure here is logged and the monster table is still
  // tried.
  if (auto text = resources.LoadText("config/ElementAssetConfig"); !text) {
    log.Error(text.error());
  } else if (auto table = ScriptableElementAssetConfig::FromJson(*text, resources, log); !table) {
    log.Error(table.error());
  } else {
    elementAssetConfig_ = ScriptableElementAssetConfig(std::move(*table));
  }
  if (auto text = resources.LoadText("config/MonsterAssetConfig"); !text) {
    log.Error(text.error());
  } else if (auto table = ScriptableMonsterAssetConfig::FromJson(*text, resources, log); !table) {
    log.Error(table.error());
  } else {
    monsterAssetConfig_ = ScriptableMonsterAssetConfig(std::move(*table));
  }
}

void Game::LoadPhrases() {
  TextLanguage::LoadPhrases(engine_, TextLanguage::Chosen(engine_));
}

}  // namespace slidelab
