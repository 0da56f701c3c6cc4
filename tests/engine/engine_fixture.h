#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace enginetest {

// A headless engine with its log kept in memory.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { engine_->log().AddSink(logSink_); }

  static engine::EngineOptions QuietOptions() {
    engine::EngineOptions options;
    options.logToConsole = false;
    return options;
  }

  engine::Engine& engine() { return *engine_; }
  void RunFrames(int n) { runner_.RunFrames(n); }

  // Before the engine: its objects' hooks still write here when it goes.
  std::vector<std::string> journal_;
  headless::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_ =
      std::make_unique<engine::Engine>(platform_, QuietOptions());
  std::shared_ptr<engine::MemoryLogSink> logSink_ = std::make_shared<engine::MemoryLogSink>();
  headless::HeadlessRunner runner_{*engine_};
};

// Writes "<label>.<hook>" to a shared journal for each hook it sees.
class Probe : public engine::Behaviour {
 public:
  Probe(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  const std::string& label() const { return label_; }

 protected:
  void Awake() override { journal_.push_back(label_ + ".Awake"); }
  void Start() override { journal_.push_back(label_ + ".Start"); }
  void Update() override { journal_.push_back(label_ + ".Update"); }
  void OnDestroy() override { journal_.push_back(label_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace enginetest
