#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace slidelab {

// Draws an animator's states as pictures: when the animator starts a state that has a clip,
// the image shows the clip's sprite and pops in, then breathes gently while it lasts.
class AnimatorSpriteClips : public engine::Behaviour {
 public:
  static constexpr float kPopTime = 0.35f;
  static constexpr float kBreathTime = 1.2f;
  static constexpr float kBreathScale = 1.06f;

  // Set on the template.
  engine::Animator* animator = nullptr;
  engine::Image* image = nullptr;
  std::vector<std::pair<std::string, const engine::Sprite*>> clips;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::string shown_;
};

}  // namespace slidelab
