#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine {

// A one-field text entry. While its object is active it holds the keyboard (the backend's
// text input, a phone's keyboard; see Engine::HoldTextInput) and what the player types (the
// frame's input string) is added to `text`: '\b' erases the last character, '\n' (Enter)
// invokes onSubmit, other control characters are dropped. Only whole characters of
// well-formed UTF-8 are kept: bytes that are not are taken as U+FFFD, and a character that
// would pass the limit is not taken. The label, if any, shows the end of the text that fits
// its box, with the character being composed (an input method's) after it.
class InputField : public Behaviour {
 public:
  std::string text;
  // In bytes of UTF-8; further typing is ignored.
  std::size_t characterLimit = 1000;
  TextLabel* textComponent = nullptr;
  // Shown on the label after the text, blinking, steady for a moment after each change;
  // empty for none.
  std::string caret;
  // Enter was pressed in the field.
  ClickEvent onSubmit;

  // Applies typed characters as a frame does (for callers that feed it themselves).
  void Type(std::string_view typed);

 protected:
  void Update() override;

 private:
  void ShowText(std::string_view composition, bool caretOn);

  // What the label was last made from.
  std::string shownText_;
  std::string shownComposition_;
  Vec2 shownBox_;
  float shownFontSize_ = 0;
  bool shownCaret_ = false;
  // When the text or the composition last changed, in unscaled seconds.
  float changedAt_ = 0;
};

}  // namespace engine
