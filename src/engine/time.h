#pragma once

#include <cstdint>

namespace engine {

// The game clock. Scaled time drives game logic and tweens; a time scale of 0 pauses it.
class Time {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds since start.
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // The number of the frame being run, 1 in the first frame.
  std::int64_t frameCount() const { return frameCount_; }

  // Called by the engine at the start of each frame.
  void Advance(float unscaledDelta);

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
};

inline void Time::Advance(float unscaledDelta) {
  if (!(unscaledDelta > 0)) unscaledDelta = 0;  // also catches NaN
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += deltaTime_;
}

}  // namespace engine
