#pragma once

// Plays any scene headless from its build index, with saved progress seeded before the
// first frame, and reaches its objects by path and their screen position.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_scenario.h"
#include "engine/ui.h"
#include "play_script.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace slidelab::scenario {

inline constexpr int kLabScene = 2;
inline constexpr int kLevelBookScene = 3;

// The stored progress text for records of (level, isBestMoved).
inline std::string Progress(std::initializer_list<std::pair<int, bool>> records) {
  // Progress({{101, true}}) gives {"value":[{"move":9,"level":101,"isBestMoved":true}]}. An empty
  // list still gives {"value":[]}, which is not an empty string, so the constructor below stores
  // it.
  std::string text = "{\"value\":[";
  bool first = true;
  for (const auto& [level, best] : records) {
    if (!first) text += ",";
    first = false;
    text += "{\"move\":9,\"level\":" + std::to_string(level) +
            ",\"isBestMoved\":" + (best ? "true" : "false") + "}";
  }
  return text + "]}";
}

class SceneScenario {
 public:
  SceneScenario(int scene, const std::string& progress = "", const LevelFolder* folder = nullptr) {
    replay::ReplayOptions options;
    if (folder) options.assetsDir = folder->path();
    options.scene = scene;
    game_ = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game_->startError(), "");
    // Read by the first frame.
    if (!progress.empty()) game_->engine().prefs().SetString("pref_game_save", progress);
  }

  replay::Replay& game() { return *game_; }
  engine::Engine& engine() { return game_->engine(); }
  Contexts& contexts() { return game_->contexts(); }

  void Play(const std::string& script) { ::slidelab::scenario::PlayScript(*game_, script); }

  engine::SceneObject& Object(const std::string& path) {
    engine::SceneObject* object = engine().FindByPath(path);
    if (!object) throw std::runtime_error("no active object at " + path);
    return *object;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component at " + path);
    return *component;
  }
  // The centre of the object's rectangle in screen pixels.
  engine::Vec2 ScreenCenter(const std::string& path) {
    // Corners 0 and 2 lie on one diagonal, so their midpoint is the centre even when the rectangle
    // is rotated.
    engine::Vec3 c[4];
    Get<engine::RectTransform>(path).GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  const std::vector<std::string>& sounds() { return game_->platform().playedSounds(); }
  int SoundCount(const std::string& name) {
    int n = 0;
    for (const auto& s : sounds()) n += s == name;
    return n;
  }
  bool Logged(engine::LogLevel level, std::string_view text) {
    return game_->log().Contains(level, text);
  }
  // Counts log entries that contain the text; an entry with the text twice counts once.
  int LogCount(std::string_view text) {
    int n = 0;
    for (const auto& entry : game_->log().entries())
      n += entry.text.find(text) != std::string::npos;
    return n;
  }

 private:
  std::unique_ptr<replay::Replay> game_;
};

// "touch PHASE X Y" lines.
inline std::string Touch(const char* phase, float x, float y) {
  // The closing newline lets calls be joined into one script.
  return std::string("touch ") + phase + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace slidelab::scenario
