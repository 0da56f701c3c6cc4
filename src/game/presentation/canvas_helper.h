#pragma once

#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace slidelab {

// Keeps the canvas's child named "SafeArea" on the screen's safe area. The oldest live
// helper watches the screen for all of them and re-fits every canvas when the safe area
// changes.
class CanvasHelper : public engine::Behaviour {
 public:
  static constexpr const char* kSafeAreaName = "SafeArea";

  // Raised when the screen's orientation or resolution changes.
  static std::vector<std::function<void()>> OnResolutionOrOrientationChanged;

  // Live helpers, oldest first.
  static const std::vector<CanvasHelper*>& helpers() { return _helpers; }

  // Anchors the "SafeArea" child to the screen's safe area; nothing without one.
  void ApplySafeArea();

  engine::RectTransform* safeAreaTransform() const { return _safeAreaTransform; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OrientationChanged();
  void ResolutionChanged();
  void SafeAreaChanged();
  static void Raise();

  engine::Canvas* _canvas = nullptr;
  engine::RectTransform* _rectTransform = nullptr;
  engine::RectTransform* _safeAreaTransform = nullptr;

  static std::vector<CanvasHelper*> _helpers;
  static bool _screenChangeVarsInitialized;
  static engine::ScreenOrientation _lastOrientation;
  static engine::Vec2 _lastResolution;
  static engine::Rect _lastSafeArea;
};

}  // namespace slidelab
