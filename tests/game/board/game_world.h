#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/systems.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"
#include "platform/headless/headless_platform.h"

namespace slidelab::testing {

// The execute phase of one system, as its schedule runs it.
inline void RunSystem(ecs::IExecuteSystem& system) {
  system.Execute();
}

// The shared contexts and a headless engine with its log in memory and a main camera, for
// driving the board's systems one by one. The contexts outlive the engine, whose objects
// may hold entities.
class GameWorld : public ::testing::Test {
 protected:
  GameWorld() {
    engine::EngineOptions options;
    options.logToConsole = false;
    engine_ = std::make_unique<engine::Engine>(platform, options);
    engine_->log().AddSink(log);
    engine::SceneObject* camera = engine_->CreateObject("Main Camera");
    camera->tag = engine::Camera::kMainCameraTag;
    camera->AddComponent<engine::Camera>();
    contexts.config.ReplaceGameConfig(&config);
    contexts.scene.ReplaceScene(SceneType::GAME);
  }
  ~GameWorld() override {
    engine_.reset();
    Contexts::ResetSharedInstance();
  }

  engine::Engine& engine() { return *engine_; }
  // Another engine on the same platform, with nothing registered and no resource folders.
  std::unique_ptr<engine::Engine> BareEngine(std::shared_ptr<engine::MemoryLogSink> sink) {
    engine::EngineOptions options;
    options.logToConsole = false;
    auto bare = std::make_unique<engine::Engine>(platform, options);
    bare->log().AddSink(std::move(sink));
    return bare;
  }
  void Step() { engine_->Step(1.0f / 60.0f); }

  // Log lines of the level, in order.
  std::vector<std::string> Lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : log->entries()) {
      if (e.level == level) out.push_back(e.text);
    }
    return out;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (EventTrackerEntity* e : contexts.eventTracker.GetEntities()) {
      out.push_back(e->firebaseEvent().key);
    }
    return out;
  }

  headless::HeadlessPlatform platform;
  std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
  ScriptableGameConfig config{CellPair{9, 16}, GameLevel::LEVEL_1_1};
  // Fresh for every test.
  Contexts& contexts = (Contexts::ResetSharedInstance(), Contexts::sharedInstance());

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace slidelab::testing
