/*
 * Fires one randomly chosen trigger whenever the game clock has moved past the interval since the
 * last one.
 */
#include "game/presentation/robot_animation.h"

#include "engine/engine.h"

namespace slidelab {

void RobotAnimation::Update() {
  const float now = engine().time().time();
  if (now - _time <= kGestureInterval) return;
  const int gesture = engine().random().Range(0, static_cast<int>(kGestures.size()));
  if (Animator) Animator->SetTrigger(kGestures[static_cast<std::size_t>(gesture)]);
  _time = now;
}

}  // namespace slidelab
