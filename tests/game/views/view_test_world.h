#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/systems.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace slidelab::viewtest {

using Build = std::function<void(ecs::Feature&, Contexts&, engine::Engine&)>;

// Runs a schedule on a scene object the way a scene controller does: built when the
// object is created, initialised on its first frame, executed and cleaned up every frame.
class Schedule : public engine::Behaviour {
 public:
  explicit Schedule(Build build) : build_(std::move(build)) {}

 protected:
  void Awake() override { build_(systems_, Contexts::sharedInstance(), engine()); }
  void Start() override { systems_.Initialize(); }
  void Update() override {
    systems_.Execute();
    systems_.Cleanup();
  }

 private:
  Build build_;
  ecs::Feature systems_;
};

// A headless engine on a 1080 x 1920 screen with the shared contexts, the game's board
// configuration and the log kept in memory.
class ViewWorld : public ::testing::Test {
 protected:
  ViewWorld() {
    Contexts::ResetSharedInstance();
    platform_.SetScreenSize(1080, 1920);
    engine::EngineOptions options;
    options.logToConsole = false;
    engine_ = std::make_unique<engine::Engine>(platform_, options);
    engine_->log().AddSink(log_);
    runner_ = std::make_unique<headless::HeadlessRunner>(*engine_);
    contexts().config.ReplaceGameConfig(&config_);
  }

  // Scene objects hold entity links: they go before the contexts.
  ~ViewWorld() override {
    runner_.reset();
    engine_.reset();
    Contexts::ResetSharedInstance();
  }

  Contexts& contexts() { return Contexts::sharedInstance(); }
  engine::Engine& engine() { return *engine_; }
  void RunFrames(int n) { runner_->RunFrames(n); }
  void RunSeconds(float seconds) { runner_->RunSeconds(seconds); }

  engine::SceneObject& AddSchedule(Build build) {
    engine::SceneObject* object = engine().CreateObject("Controller");
    object->AddComponent<Schedule>(std::move(build));
    return *object;
  }

  engine::Camera& AddCamera(float orthographicSize) {
    engine::SceneObject* object = engine().CreateObject("Main Camera");
    object->tag = engine::Camera::kMainCameraTag;
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    return *camera;
  }

  // Log lines of the level that begin with the prefix, in order.
  std::vector<std::string> Lines(engine::LogLevel level, std::string_view prefix) const {
    std::vector<std::string> found;
    for (const engine::LogEntry& e : log_->entries()) {
      if (e.level == level && e.text.starts_with(prefix)) found.push_back(e.text);
    }
    return found;
  }

  int SoundsPlayed(std::string_view name) const {
    const auto& sounds = platform_.playedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  headless::HeadlessPlatform platform_;
  std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
  ScriptableGameConfig config_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<headless::HeadlessRunner> runner_;
};

}  // namespace slidelab::viewtest
