/*
 * Moves a keyboard focus through the engine's focusable buttons and draws a frame of four bars
 * around the focused one. The kept pointer may outlive its button, so Move and Press go through
 * Focused, which looks it up in a fresh list before it is used. Mark removes the old frame before
 * it builds the new one.
 */
#include "engine/button_focus.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {
namespace {

struct Bar {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot;
  bool across;  // along the top or bottom edge, rather than a side
};

// Four bars just outside the button's rectangle.
constexpr Bar kBars[] = {
    {"Top", {0, 1}, {1, 1}, {0.5f, 0}, true},
    {"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, true},
    {"Left", {0, 0}, {0, 1}, {1, 0.5f}, false},
    {"Right", {1, 0}, {1, 1}, {0, 0.5f}, false},
};

}  // namespace

void ButtonFocus::Move(Engine& engine, int step) {
  const std::vector<Button*> buttons = engine.FocusableButtons();
  if (buttons.empty()) {
    Clear(engine);
    return;
  }
  const auto n = static_cast<int>(buttons.size());
  const auto at = std::find(buttons.begin(), buttons.end(), Focused(engine));
  int index = step >= 0 ? 0 : n - 1;
  // The added n brings a negative remainder back into range: with 3 buttons, index 0 and step -1
  // give -1, then 2; index 2 and step 1 give 0.
  if (at != buttons.end()) index = ((static_cast<int>(at - buttons.begin()) + step) % n + n) % n;
  focused_ = buttons[static_cast<std::size_t>(index)];
  Mark(engine, *focused_);
}

bool ButtonFocus::Press(Engine& engine) {
  Button* button = Focused(engine);
  if (!button) return false;
  engine.Guard([button] { button->Click(); });
  return true;
}

Button* ButtonFocus::Focused(Engine& engine) {
  if (!focused_) return nullptr;
  const std::vector<Button*> buttons = engine.FocusableButtons();
  // Compared, never followed, until found: the button may be long gone.
  if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) Clear(engine);
  return focused_;
}

void ButtonFocus::Clear(Engine& engine) {
  focused_ = nullptr;
  for (FocusMark* mark : engine.FindObjectsOfType<FocusMark>(true)) mark->gameObject().Destroy();
}

void ButtonFocus::Mark(Engine& engine, Button& button) {
  for (FocusMark* mark : engine.FindObjectsOfType<FocusMark>(true)) mark->gameObject().Destroy();
  // As a child of the button, the mark follows its placement and is drawn after it.
  SceneObject* root = engine.CreateObject("FocusMark", &button.gameObject());
  auto* area = root->AddComponent<RectTransform>();
  area->anchorMin = {0, 0};
  area->anchorMax = {1, 1};
  area->sizeDelta = {0, 0};
  root->AddComponent<FocusMark>();
  for (const Bar& bar : kBars) {
    SceneObject* object = engine.CreateObject(bar.name, root);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = bar.anchorMin;
    rect->anchorMax = bar.anchorMax;
    rect->pivot = bar.pivot;
    // The extra 2 * kMarkWidth carries a bar past both ends of its edge, which fills the corners:
    // a 200 by 80 button gets 220 by 10 bars above and below and 10 by 100 bars at the sides.
    rect->sizeDelta =
        bar.across ? Vec2{2 * kMarkWidth, kMarkWidth} : Vec2{kMarkWidth, 2 * kMarkWidth};
    object->AddComponent<Image>()->color = markColor_;
  }
}

}  // namespace engine
