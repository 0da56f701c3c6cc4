/*
 * Reads the single touch on each execution and turns its phases into Input entities. A press sets
 * both finger points and emits a DOWN with no direction; movement or release then compares the two
 * points, and enough travel emits a unit direction. fingerUp is the start of the measured stretch
 * and fingerDown its end, so a press has to come before the phases that measure.
 */
#include "game/board/input_system.h"

#include <cmath>
#include <stdexcept>

#include "engine/camera.h"

namespace slidelab {

InputSystem::InputSystem(Contexts& contexts, engine::Engine& engine,
                         bool detectSwipeOnlyAfterRelease)
    : _contexts(contexts),
      _engine(engine),
      detectSwipeOnlyAfterRelease(detectSwipeOnlyAfterRelease) {}

void InputSystem::CheckInput() {
  const engine::Input& input = _engine.input();
  // A second finger makes the gesture ambiguous: nothing at all while it is down.
  if (input.touchCount() != 1) return;
  const engine::Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      fingerUp = touch.position;
      fingerDown = touch.position;
      MakeInput(CellPair{0, 0}, InputAction::DOWN);
      break;
    case engine::TouchPhase::Moved:
      if (!detectSwipeOnlyAfterRelease) {
        fingerDown = touch.position;
        CheckSwipe(InputAction::MOVE);
      }
      break;
    case engine::TouchPhase::Ended:
      fingerDown = touch.position;
      CheckSwipe(InputAction::UP);
      // Follows a release with or without a swipe. Its zero direction makes
      // GetAvailableTileXYByDirection return the starting cell.
      MakeInput(CellPair{0, 0}, InputAction::UP);
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Cancelled:
      break;
  }
}

// From (100, 100) to (130, 110), h is 30 and v is 10, so OnSwipeRight emits (1, 0).
void InputSystem::CheckSwipe(InputAction action) {
  const float v = VerticalMove();
  const float h = HorizontalValMove();
  // Strict comparisons: exactly the threshold, or equal travel on both axes, is no swipe.
  if (v > SWIPE_THRESHOLD && v > h) {
    const float dy = fingerDown.y - fingerUp.y;
    if (dy > 0) {
      OnSwipeUp(action);
    } else if (dy < 0) {
      OnSwipeDown(action);
    }
    // Measuring restarts at the finger, so the next swipe of the same touch needs more than
    // another 20 pixels.
    fingerUp = fingerDown;
  } else if (h > SWIPE_THRESHOLD && h > v) {
    const float dx = fingerDown.x - fingerUp.x;
    if (dx > 0) {
      OnSwipeRight(action);
    } else if (dx < 0) {
      OnSwipeLeft(action);
    }
    fingerUp = fingerDown;
  }
}

float InputSystem::VerticalMove() const {
  return std::fabs(fingerDown.y - fingerUp.y);
}

float InputSystem::HorizontalValMove() const {
  return std::fabs(fingerDown.x - fingerUp.x);
}

Float3 InputSystem::GetMousePositionOnScreen() const {
  const engine::Camera* camera = engine::Camera::Main(_engine);
  if (!camera) throw std::runtime_error("InputSystem: the scene has no main camera");
  return camera->ScreenToWorldPoint(Float3{fingerUp.x, fingerUp.y, 0});
}

// Throws before an entity is created when the scene has no main camera.
void InputSystem::MakeInput(CellPair value, InputAction action) {
  // Taken before a swipe moves fingerUp on, so a swipe carries the point where it began.
  const Float3 world = GetMousePositionOnScreen();
  _contexts.input.CreateEntity().AddInput(value, Float2{world.x, world.y}, action);
}

}  // namespace slidelab
