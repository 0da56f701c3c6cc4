/*
 * Advances the engine in fixed steps, running the hook before each one.
 */
#include "platform/headless/headless_runner.h"

#include <cmath>

namespace headless {

void HeadlessRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void HeadlessRunner::Step() {
  if (beforeFrame_) beforeFrame_();
  engine_.Step(kStep);
}

int HeadlessRunner::RunSeconds(float seconds) {
  // Frame times are summed floats: a target reached within this counts as reached.
  constexpr double kSlack = 1e-5;
  engine::Time& time = engine_.time();
  const double start = time.timeAsDouble();
  const double unscaledStart = time.unscaledTime();
  int frames = 0;
  while (true) {
    // Read anew each frame, since a step may stop or restart the clock, which switches the measure
    // of time passed.
    const bool stopped = time.timeScale() <= 0;
    const double passed =
        stopped ? time.unscaledTime() - unscaledStart : time.timeAsDouble() - start;
    // Zero or negative seconds run no frame.
    if (passed + kSlack >= seconds) break;
    Step();
    ++frames;
  }
  return frames;
}

}  // namespace headless
