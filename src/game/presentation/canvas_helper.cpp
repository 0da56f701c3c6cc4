#include "game/presentation/canvas_helper.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab {

std::vector<std::function<void()>> CanvasHelper::OnResolutionOrOrientationChanged;
std::vector<CanvasHelper*> CanvasHelper::_helpers;
bool CanvasHelper::_screenChangeVarsInitialized = false;
engine::ScreenOrientation CanvasHelper::_lastOrientation = engine::ScreenOrientation::Portrait;
engine::Vec2 CanvasHelper::_lastResolution;
engine::Rect CanvasHelper::_lastSafeArea;

namespace {

engine::Vec2 Resolution(const engine::Screen& screen) {
  return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

}  // namespace

void CanvasHelper::Awake() {
  // The first live helper watches a screen nobody watched since the last one went (another
  // game of the same process, say): what that one saw last is no guide to a change.
  if (_helpers.empty()) _screenChangeVarsInitialized = false;
  if (std::find(_helpers.begin(), _helpers.end(), this) == _helpers.end()) {
    _helpers.push_back(this);
  }
  _canvas = GetComponent<engine::Canvas>();
  _rectTransform = GetComponent<engine::RectTransform>();
  _safeAreaTransform = nullptr;
  for (engine::SceneObject* child : gameObject().children()) {
    if (child->name == kSafeAreaName) {
      _safeAreaTransform = child->GetComponent<engine::RectTransform>();
      break;
    }
  }
  const engine::Screen& screen = engine().screen();
  if (!_screenChangeVarsInitialized) {
    _lastOrientation = screen.orientation();
    _lastResolution = Resolution(screen);
    _lastSafeArea = screen.safeArea();
    _screenChangeVarsInitialized = true;
  }
  ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
  if (!_safeAreaTransform) return;
  const engine::Rect s = engine().screen().safeArea();
  const engine::Rect p = _canvas ? _canvas->pixelRect() : engine::Rect{};
  // Before the backend has reported a screen there is nothing to fit to yet; the first
  // frame's check fits it.
  if (p.width <= 0 || p.height <= 0) return;
  // Anchors are fractions of the canvas. On a canvas of 1000 by 2000, a safe area starting at
  // (0,100) and 1800 high gives (0,0.05) and, at full width, (1,0.95).
  _safeAreaTransform->anchorMin = {s.x / p.width, s.y / p.height};
  _safeAreaTransform->anchorMax = {s.xMax() / p.width, s.yMax() / p.height};
}

void CanvasHelper::Update() {
  if (_helpers.empty() || _helpers.front() != this) return;
  const engine::Screen& screen = engine().screen();
  // Only a phone turns; elsewhere the orientation never changes, so the check is harmless.
  if (screen.orientation() != _lastOrientation) OrientationChanged();
  if (!(screen.safeArea() == _lastSafeArea)) SafeAreaChanged();
  const engine::Vec2 resolution = Resolution(screen);
  if (resolution.x != _lastResolution.x || resolution.y != _lastResolution.y) {
    ResolutionChanged();
  }
}

void CanvasHelper::OnDestroy() {
  // A pointer left behind would be followed by the next SafeAreaChanged, and at the front it would
  // stop all watching.
  _helpers.erase(std::remove(_helpers.begin(), _helpers.end(), this), _helpers.end());
}

void CanvasHelper::OrientationChanged() {
  const engine::Screen& screen = engine().screen();
  _lastOrientation = screen.orientation();
  // The resolution is stored here too, so a turn that also swaps width and height calls the
  // listeners once, not again from the resolution check that follows in Update.
  _lastResolution = Resolution(screen);
  Raise();
}

void CanvasHelper::ResolutionChanged() {
  _lastResolution = Resolution(engine().screen());
  Raise();
}

void CanvasHelper::SafeAreaChanged() {
  _lastSafeArea = engine().screen().safeArea();
  for (CanvasHelper* helper : _helpers) helper->ApplySafeArea();
}

void CanvasHelper::Raise() {
  // A copy, so that a listener may subscribe or leave while it runs.
  const auto listeners = OnResolutionOrOrientationChanged;
  for (const auto& listener : listeners) listener();
}

}  // namespace slidelab
