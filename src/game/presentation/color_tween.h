#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace slidelab {

// Tweens the image on the same object to a colour once, or back and forth for ever.
class ColorTween : public engine::Behaviour {
 public:
  // Set in the scene data.
  engine::Color toColor = engine::Color::White();
  bool looping = false;
  float durationInSeconds = 1;

 protected:
  void Start() override;
};

}  // namespace slidelab
