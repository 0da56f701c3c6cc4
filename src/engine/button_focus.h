#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Button;
class Engine;

// The frame drawn around the button that has the keyboard's focus.
class FocusMark final : public Behaviour {};

// The keyboard's focus among the buttons a press would reach (Engine::FocusableButtons):
// Tab moves it on, Enter or Space presses the focused button. The focus is kept by the button
// itself; once that is gone or no longer focusable, nothing has the focus.
class ButtonFocus {
 public:
  static constexpr float kMarkWidth = 10;

  explicit ButtonFocus(Color markColor) : markColor_(markColor) {}

  // To the next button (step 1) or the previous one (-1) in walk order, round the end; from
  // none, to the first or the last.
  void Move(Engine& engine, int step);
  // Clicks the focused button; false when nothing has the focus.
  bool Press(Engine& engine);
  // The focused button if it is still focusable, else null (and the mark goes).
  Button* Focused(Engine& engine);
  void Clear(Engine& engine);

 private:
  void Mark(Engine& engine, Button& button);

  Color markColor_;
  Button* focused_ = nullptr;
};

}  // namespace engine
