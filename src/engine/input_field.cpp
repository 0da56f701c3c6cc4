#include "engine/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/text_fit.h"
#include "engine/utf8.h"

namespace engine {

namespace {

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The label's area on the screen, in pixels, or the field's own.
Rect ScreenArea(const SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return {};
  Vec3 c[4];
  rect->GetWorldCorners(c);
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void InputField::Type(std::string_view typed) {
  // Once a character finds no room, the rest of that run of typing is dropped too, rather
  // than some of it kept out of order.
  bool full = false;
  for (std::size_t at = 0; at < typed.size();) {
    const char32_t c = utf8::Next(typed, at);
    if (c == '\b') {
      text.resize(utf8::LastCharacterStart(text));
      full = false;
    } else if (c == '\n') {
      // What follows Enter in the same frame is not typed into a message already sent.
      onSubmit.Invoke(engine().log());
      return;
    } else if (!IsControl(c) && !full) {
      full = text.size() + utf8::EncodedSize(c) > characterLimit;
      if (!full) utf8::Append(text, c);
    }
  }
}

void InputField::Update() {
  const Input& input = engine().input();
  if (!input.inputString().empty()) Type(input.inputString());
  const float now = engine().time().unscaledTime();
  if (text != shownText_ || input.compositionString() != shownComposition_) changedAt_ = now;
  // Half a second on, half off.
  const bool caretOn = !caret.empty() && std::fmod(now - changedAt_, 1.0f) < 0.5f;
  ShowText(input.compositionString(), caretOn);
  const SceneObject& area = textComponent ? textComponent->gameObject() : gameObject();
  engine().HoldTextInput(ScreenArea(area), text);
}

void InputField::ShowText(std::string_view composition, bool caretOn) {
  if (!textComponent) return;
  const auto* rect = textComponent->GetComponent<RectTransform>();
  const Vec2 box = rect ? rect->size() : Vec2{};
  if (text == shownText_ && composition == shownComposition_ && box == shownBox_ &&
      textComponent->fontSize == shownFontSize_ && caretOn == shownCaret_) {
    return;
  }
  shownText_ = text;
  shownComposition_ = composition;
  shownBox_ = box;
  shownFontSize_ = textComponent->fontSize;
  shownCaret_ = caretOn;
  std::string all = text;
  all += composition;
  if (caretOn) all += caret;
  textComponent->text = rect ? FitTail(all, textComponent->fontSize, box) : all;
}

}  // namespace engine
