#include "platform/services/overlay_ui.h"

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
    if (w <= 0 || h <= 0) return;
    const engine::Rect s = screen.safeArea();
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
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  object.AddComponent<SafeAreaPin>(share);
}

engine::Image& MakeFullPanel(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                             engine::Color color) {
  auto* object = engine.CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* image = object->AddComponent<engine::Image>();
  image->color = color;
  return *image;
}

engine::TextLabel& MakeText(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                            engine::Vec3 position, const std::string& text, float fontSize) {
  auto* object = engine.CreateObject(name, &parent);
  object->localPosition = position;
  object->AddComponent<engine::RectTransform>()->sizeDelta = {900, fontSize * 2};
  auto* label = object->AddComponent<engine::TextLabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = engine::Color::White();
  label->alignment = engine::TextAlignment::MiddleCenter;
  label->richText = false;
  return *label;
}

engine::Button& MakeTextButton(engine::Engine& engine, engine::SceneObject& parent,
                               const char* name, engine::Vec3 position, const char* label) {
  auto* object = engine.CreateObject(name, &parent);
  object->localPosition = position;
  object->AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
  object->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(40, 120, 200);
  MakeText(engine, *object, "Label", {0, 0, 0}, label, 40);
  return *object->AddComponent<engine::Button>();
}

}  // namespace services
