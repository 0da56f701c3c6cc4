#pragma once

// Plays the real board scene headless on small level files written for the test: the
// files go into a fresh folder that serves as a designer folder, so whatever it lacks
// comes from the game's own assets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/resources.h"
#include "levels/level_source.h"
#include "play_script.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace slidelab::scenario {

// A 16-line grid text from the rows given by y (0 at the bottom); other rows are zeros.
inline std::string Grid(const std::map<int, std::string>& rows) {
  std::string text;
  for (int y = 15; y >= 0; --y) {
    auto it = rows.find(y);
    text += (it == rows.end() ? "0 0 0 0 0 0 0 0 0" : it->second) + "\n";
  }
  return text;
}

// One cell code at (x, y) of an otherwise empty row.
inline std::string Row(std::map<int, int> codes) {
  std::string row;
  for (int x = 0; x < 9; ++x) {
    if (x > 0) row += ' ';
    auto it = codes.find(x);
    row += std::to_string(it == codes.end() ? 0 : it->second);
  }
  return row;
}

class LevelFolder {
 public:
  LevelFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("slidelab-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~LevelFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  LevelFolder(const LevelFolder&) = delete;
  LevelFolder& operator=(const LevelFolder&) = delete;

  // A text resource: "Map/M1" is the file Map/M1.txt.
  LevelFolder& Write(const std::string& resource, const std::string& text) {
    const auto file = path_ / (resource + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return *this;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class BoardScenario {
 public:
  BoardScenario(const LevelFolder& folder, int level, int width = 1080, int height = 1920) {
    replay::ReplayOptions options;
    options.assetsDir = folder.path();
    options.scene = 4;
    options.level = level;
    options.screenWidth = width;
    options.screenHeight = height;
    game_ = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game_->startError(), "");
  }

  replay::Replay& game() { return *game_; }
  Contexts& contexts() { return game_->contexts(); }

  // Runs script lines; a line that fails fails the test.
  void Play(const std::string& script) { ::slidelab::scenario::PlayScript(*game_, script); }

  // The character that started on (or now stands on) a cell.
  GameEntity* CharacterAt(CellPair cell) {
    for (GameEntity* e : contexts().game.GetEntities()) {
      if (e->hasPlayer() && e->hasTile() && e->tile().value == cell) return e;
    }
    return nullptr;
  }
  GameEntity* OnlyCharacter() {
    GameEntity* found = nullptr;
    for (GameEntity* e : contexts().game.GetEntities()) {
      if (e->hasPlayer()) found = e;
    }
    return found;
  }
  int Moves() { return contexts().gameScore.score().currentMove; }
  BoardStatus::State Status() { return contexts().game.boardEntity()->boardStatus().state; }
  bool Logged(engine::LogLevel level, std::string_view text) {
    return game_->log().Contains(level, text);
  }
  std::string Pref(const std::string& key) { return game_->engine().prefs().GetString(key); }

 private:
  std::unique_ptr<replay::Replay> game_;
};

// The level's board as the game reads it: from the scenario's own resources, so a designer
// folder's files count.
inline levels::Expected<levels::Board, levels::LevelError> LoadLevelBoard(BoardScenario& board,
                                                                          int level) {
  engine::Resources& resources = board.game().engine().resources();
  return levels::LoadBoard(
      level, [&](std::string_view path) -> levels::Expected<std::string, std::string> {
        auto text = resources.LoadText(path);
        if (!text) return levels::Unexpected{text.error()};
        return *text;
      });
}

}  // namespace slidelab::scenario
