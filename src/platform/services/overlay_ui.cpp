/*
 * Builds the shared parts of overlay windows: a scaled canvas root, a full-size panel, and two
 * behaviours that fit an object to the screen. Both behaviours work in Awake and again in each
 * Update, so they overwrite the anchors, pivot or scale that other code sets on the same object.
 */
#include "platform/services/overlay_ui.h"

#include <algorithm>

#include "engine/window_kit.h"

namespace services {

engine::SceneObject& MakeOverlayRoot(engine::Engine& engine, const char* name, int sortingOrder) {
  auto* root = engine.CreateObject(name);
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  return *root;
}

namespace {

// Fitted every frame, so that it follows a turn or a resize of the screen.
class SafeAreaPin final : public engine::Behaviour {
 public:
  explicit SafeAreaPin(engine::Vec2 share) : share_(share) {}

 protected:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    const engine::Screen& screen = engine().screen();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    // Without a size there is nothing to divide by; the last anchors stay.
    if (w <= 0 || h <= 0) return;
    const engine::Rect s = screen.safeArea();
    // On a 1000 x 2000 screen with a safe area 1000 wide and 1900 high from (0, 0), share (1, 1)
    // gives (1, 0.95).
    const engine::Vec2 at{(s.x + s.width * share_.x) / w, (s.y + s.height * share_.y) / h};
    auto* rect = GetComponent<engine::RectTransform>();
    rect->anchorMin = at;
    rect->anchorMax = at;
    rect->pivot = share_;
  }

  engine::Vec2 share_;
};

}  // namespace

void PinToSafeArea(engine::SceneObject& object, engine::Vec2 share) {
  // Added before the pin, which uses the RectTransform without checking for it.
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  object.AddComponent<SafeAreaPin>(share);
}

engine::Image& MakeFullPanel(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                             engine::Color color) {
  auto* object = engine.CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // With the anchors at the parent's corners, a zero sizeDelta means no margin on any side.
  rect->sizeDelta = {0, 0};
  auto* image = object->AddComponent<engine::Image>();
  image->color = color;
  return *image;
}

namespace {

class FingerSize final : public engine::Behaviour {
 public:
  explicit FingerSize(engine::Vec2 size) : size_(size) {}

 protected:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    // Without a canvas above, or before it has a scale, reference units count as they are.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const float side = std::min(size_.x, size_.y) * scale;
    // The shorter side decides. Were the minimum 45, an 80 x 60 button at scale 0.5 would have a
    // side of 30 and grow by 1.5; one that is large enough stays at 1 and is not shrunk. Both axes
    // get the same factor, which keeps the shape.
    const float grow = side > 0 ? std::max(1.0f, engine::window_look::kMinTouchPoints / side) : 1;
    gameObject().localScale = {grow, grow, 1};
  }

  engine::Vec2 size_;
};

}  // namespace

void KeepFingerSized(engine::SceneObject& object, engine::Vec2 size) {
  object.AddComponent<FingerSize>(size);
}

}  // namespace services
