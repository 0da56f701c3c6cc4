/*
 * Converts by taking a point as a fraction of the screen or visible area, measured from the centre
 * where the eye sits.
 */
#include "engine/camera.h"

#include "engine/engine.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
  SceneObject* object = engine.FindWithTag(kMainCameraTag);
  if (!object) return nullptr;
  Camera* camera = object->GetComponent<Camera>();
  return camera && camera->enabled ? camera : nullptr;
}

float Camera::aspect() const {
  const Screen& screen = engine().screen();
  return screen.height() > 0 ? static_cast<float>(screen.width()) / screen.height() : 1.0f;
}

Vec2 Camera::visibleSize() const {
  return {2 * orthographicSize * aspect(), 2 * orthographicSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Screen& screen = engine().screen();
  const Vec3 eye = gameObject().position();
  if (screen.width() <= 0 || screen.height() <= 0) return eye;
  const Vec2 visible = visibleSize();
  // On a 200 by 100 screen with orthographicSize 5 the visible area is 20 by 10, so pixel x 150
  // lies (0.75 - 0.5) * 20 = 5 units right of the eye.
  return {eye.x + (s.x / screen.width() - 0.5f) * visible.x,
          eye.y + (s.y / screen.height() - 0.5f) * visible.y, eye.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  const Screen& screen = engine().screen();
  const Vec3 eye = gameObject().position();
  const Vec2 visible = visibleSize();
  // Avoids dividing by zero; the depth is still meaningful.
  if (visible.x == 0 || visible.y == 0) return {0, 0, w.z - eye.z};
  return {((w.x - eye.x) / visible.x + 0.5f) * screen.width(),
          ((w.y - eye.y) / visible.y + 0.5f) * screen.height(), w.z - eye.z};
}

}  // namespace engine
