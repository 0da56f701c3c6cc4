#pragma once

#include "engine/engine.h"

namespace headless {

// Steps an engine at a fixed 1/60 s.
class HeadlessRunner {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit HeadlessRunner(engine::Engine& engine) : engine_(engine) {}

  void RunFrames(int frames);
  // Frames until `seconds` more of game (scaled) time have passed; with the clock stopped
  // (time scale 0), as many frames as that many unscaled seconds take. Returns the number
  // of frames run.
  int RunSeconds(float seconds);

 private:
  engine::Engine& engine_;
};

}  // namespace headless
