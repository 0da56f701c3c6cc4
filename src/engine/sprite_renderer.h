#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// A sprite in the world, centred on its object, pixelsPerUnit pixels to one unit.
class SpriteRenderer : public Behaviour {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  int sortingOrder = 0;

  // World-space box around the drawn sprite (its corners through the object's placement);
  // size zero at the object's position when there is no sprite.
  Bounds bounds() const;

 protected:
  void Draw(DrawContext& context) const override;

 private:
  void WorldCorners(Vec3 (&corners)[4]) const;
};

}  // namespace engine
