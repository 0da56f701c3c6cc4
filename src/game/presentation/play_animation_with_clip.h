#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/behaviour.h"

namespace slidelab {

// Plays one animation on its first frame: the state named after the clip.
class PlayAnimationWithClip : public engine::Behaviour {
 public:
  // Set in the scene data; the clip is known by its name.
  engine::Animator* animator = nullptr;
  std::string animationClip;

 protected:
  void Start() override {
    if (animator) animator->Play(animationClip);
  }
};

}  // namespace slidelab
