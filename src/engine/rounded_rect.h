#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

// A filled rectangle with rounded corners over the object's RectTransform, drawn as flat
// quads (the corners as fans), so that its radius stays the same at any size and shape,
// where a stretched picture would squash its corners.
class RoundedRect : public Behaviour {
 public:
  Color color = Color::White();
  // In the object's units; at most half the shorter side.
  float radius = 32;
  // Drawn this far below the rectangle first, in shadeColor: a flat lower edge.
  float shadeDepth = 0;
  Color shadeColor = Color::Clear();

 protected:
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
