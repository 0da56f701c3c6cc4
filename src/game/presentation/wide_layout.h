#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace engine {
class SceneObject;
}

namespace slidelab {

// Lays a canvas out for the screen's shape. On a screen wider than tall the canvas scales
// from a landscape reference, so that its texts and buttons keep the size they have on a
// phone held upright instead of shrinking into a narrow column, and every object given a
// wide placement takes it; on a taller screen everything stands as the scene built it.
class WideLayout : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 kTallReference{1080, 1920};
  static constexpr engine::Vec2 kWideReference{1920, 1080};

  static bool IsWide(const engine::Screen& screen) {
    return engine::IsWideScreen(screen.width(), screen.height());
  }

  // Where an object stands on a wide screen: its pivot at `position` from the anchor point
  // of its parent's rectangle, at that size (or its own) and scale. Call once the object is
  // built: its placement then is the one for a tall screen.
  void Place(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec3 position,
             std::optional<engine::Vec2> size = std::nullopt, float scale = 1);
  // As Place, scaled so that its height (or width) is that share of the safe area's, about
  // the pivot given (or its own).
  enum class Fill { Height, Width };
  void PlaceFilling(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec3 position,
                    Fill fill, float share, std::optional<engine::Vec2> size = std::nullopt,
                    std::optional<engine::Vec2> pivot = std::nullopt);
  // Told whether the screen is wide whenever its shape changes, after the placements: for
  // what a placement cannot say, such as a grid's number of columns.
  std::function<void(bool wide)> onShape;

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  struct Stand {
    engine::Vec2 anchorMin, anchorMax, pivot, size;
    engine::Vec3 position, scale;
  };
  struct Entry {
    engine::SceneObject* object;
    Stand tall, wide;
    Fill fill = Fill::Height;
    float share = 0;
  };
  void Apply();

  std::vector<Entry> entries_;
  // The screen the layout was made for.
  std::optional<engine::ScreenInfo> screen_;
};

}  // namespace slidelab
