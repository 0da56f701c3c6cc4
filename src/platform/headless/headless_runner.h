#pragma once

#include <functional>

#include "engine/engine.h"

namespace headless {

// Steps an engine at a fixed 1/60 s.
class HeadlessRunner {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit HeadlessRunner(engine::Engine& engine) : engine_(engine) {}

  // Runs before every frame: a replay waits here for its services' worker, so that what
  // the worker hands back arrives in the same frame on every run.
  void SetBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  void RunFrames(int frames);
  // Frames until `seconds` more of game (scaled) time have passed; with the clock stopped
  // (time scale 0), as many frames as that many unscaled seconds take. Returns the number
  // of frames run.
  int RunSeconds(float seconds);

 private:
  void Step();

  engine::Engine& engine_;
  std::function<void()> beforeFrame_;
};

}  // namespace headless
