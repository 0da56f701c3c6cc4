#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

// An orthographic camera looking along +z from its object's position (its rotation is not
// used). Screen points are pixels with the origin at the bottom-left; z of a screen point
// is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::Black();

  // The first active camera on an object tagged "MainCamera", or null.
  static Camera* Main(const Engine& engine);

  // Screen width over height (1 before the screen has a size).
  float aspect() const;
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  // Width and height of the visible world area.
  Vec2 visibleSize() const;
};

}  // namespace engine
