/*
 * Runs the splash on a timer: Start works out the zoom speed, Update scales the image, fades it
 * near the end, then sets the static flag, loads the next scene and destroys the object.
 */
#include "game/frame/scene/splash_animator.h"

#include "engine/engine.h"

namespace slidelab {

bool SplashAnimator::_alreadyDestroyed = false;

void SplashAnimator::Start() {
  if (_alreadyDestroyed) gameObject().Destroy();
  _splash = GetComponent<engine::Image>();
  // A factor of 1.2 over 4 seconds gives 0.05, so a frame of 0.1 s scales by 1.005. A duration of
  // zero or less gives no zoom and avoids the division.
  _zoomPerSecond = _secondsToDestroy > 0 ? (_zoomFactor - 1) / _secondsToDestroy : 0;
}

void SplashAnimator::Update() {
  // Removed on its first frame: a splash that has run once does not run again.
  if (gameObject().isDestroyed()) return;
  const float dt = engine().time().deltaTime();
  _timeAccumulator += dt;
  gameObject().localScale = gameObject().localScale * (_zoomPerSecond * dt + 1);
  if (_timeAccumulator > _secondsToDestroy - _secondsOfFading && _splash) {
    const float remaining = _secondsToDestroy - _timeAccumulator;
    // Each frame of the fading window swaps the tween for one lasting just the time left, never
    // below 0.
    _fade.Kill();
    _fade = engine().tweens().ImageFade(*_splash, 0, remaining > 0 ? remaining : 0);
  }
  if (_timeAccumulator > _secondsToDestroy) {
    _alreadyDestroyed = true;
    LoadScene();
    gameObject().Destroy();
  }
}

void SplashAnimator::LoadScene() {
  engine().scenes().LoadScene(nextSceneName);
}

}  // namespace slidelab
