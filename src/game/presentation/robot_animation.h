#pragma once

#include <array>
#include <string_view>

#include "engine/animator.h"
#include "engine/behaviour.h"

namespace slidelab {

// The mascot makes one random gesture a little more than every two seconds of game time.
class RobotAnimation : public engine::Behaviour {
 public:
  static constexpr float kGestureInterval = 2.0f;
  static constexpr std::array<std::string_view, 6> kGestures{"Blink", "ShakeLeft", "ShakeRight",
                                                             "Idle",  "LookLeft",  "LookRight"};

  // Set in the scene data.
  engine::Animator* Animator = nullptr;

 protected:
  void Update() override;

 private:
  float _time = 0;
};

}  // namespace slidelab
