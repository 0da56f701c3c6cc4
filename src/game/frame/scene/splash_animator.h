#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/tweens.h"
#include "engine/ui.h"

namespace slidelab {

// The splash: the image zooms for _secondsToDestroy seconds, fades out over the last
// _secondsOfFading of them, then the next scene loads. Once per process.
class SplashAnimator : public engine::Behaviour {
 public:
  // Set in the scene data; none has a default of its own.
  float _secondsToDestroy = 0;
  float _secondsOfFading = 0;
  float _zoomFactor = 1;
  std::string nextSceneName;

  void LoadScene();

  // Game time until the next scene loads.
  float secondsLeft() const { return _secondsToDestroy - _timeAccumulator; }

  // Whether a splash has ended in this process.
  static bool alreadyDestroyed() { return _alreadyDestroyed; }
  // For tests that start a fresh process state.
  static void ResetForNewProcess() { _alreadyDestroyed = false; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Image* _splash = nullptr;
  float _timeAccumulator = 0;
  float _zoomPerSecond = 0;
  engine::Tween _fade;

  static bool _alreadyDestroyed;
};

}  // namespace slidelab
