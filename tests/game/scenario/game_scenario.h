#pragma once

// Plays the game headless from any scene, with the preferences in memory or in a data
// folder that outlives the game (a restart runs on the same folder).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board_scenario.h"
#include "play_script.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace slidelab::scenario {

class GameScenario {
 public:
  explicit GameScenario(int scene, const LevelFolder* data = nullptr,
                        std::optional<int> level = std::nullopt) {
    replay::ReplayOptions options;
    options.scene = scene;
    if (data) options.dataDir = data->path();
    options.level = level;
    game_ = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game_->startError(), "");
  }

  replay::Replay& game() { return *game_; }
  engine::Engine& engine() { return game_->engine(); }
  Contexts& contexts() { return game_->contexts(); }
  headless::HeadlessPlatform& platform() { return game_->platform(); }

  void Play(const std::string& script) { ::slidelab::scenario::PlayScript(*game_, script); }
  int SceneIndex() { return engine().scenes().activeSceneIndex(); }
  engine::SceneObject* At(const std::string& path) { return engine().FindByPath(path); }
  bool Logged(engine::LogLevel level, std::string_view text) {
    return game_->log().Contains(level, text);
  }
  // Windows requested and not flagged destroyed.
  int OpenWindows() {
    int n = 0;
    for (PopupEntity* e : contexts().popup.GetEntities()) n += e->isDestroyed() ? 0 : 1;
    return n;
  }

 private:
  std::unique_ptr<replay::Replay> game_;
};

}  // namespace slidelab::scenario
