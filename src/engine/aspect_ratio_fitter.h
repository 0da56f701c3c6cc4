#pragma once

#include "engine/behaviour.h"

namespace engine {

// Sizes its object's rectangle to a fixed shape against its parent's rectangle, every
// frame, so that a picture of that shape can cover a screen of any shape.
class AspectRatioFitter : public Behaviour {
 public:
  enum class AspectMode {
    None,
    // As small as it can be while covering the parent, centred on it; the overflow is cut
    // off by the screen's edges.
    EnvelopeParent,
  };
  AspectMode aspectMode = AspectMode::None;
  // Width over height; zero or less leaves the rectangle alone.
  float aspectRatio = 1;

 protected:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace engine
