/*
 * Answers input queries from a private copy of one frame's input. Take overwrites the whole copy,
 * so what Withhold removes from it stays hidden only until the next Take.
 */
#include "engine/input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) throw std::out_of_range("touch index out of range");
  return current_.touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(Key key) const {
  switch (key) {
    // Back is answered from its own flag, not from the key list, so clearing that flag in Withhold
    // is enough to hide it.
    case Key::Back:
      return current_.backKeyDown;
    default:
      return std::any_of(current_.keys.begin(), current_.keys.end(),
                         [key](const KeyPress& press) { return press.key == key; });
  }
}

void Input::Take(const FrameInput& frame) {
  current_.touches.assign(frame.touches.begin(), frame.touches.end());
  current_.backKeyDown = frame.backKeyDown;
  current_.keys.assign(frame.keys.begin(), frame.keys.end());
  current_.quitRequested = frame.quitRequested;
  current_.text = frame.text;
  current_.composition = frame.composition;
}

void Input::Withhold(std::span<const int> fingerIds, bool backKey) {
  std::erase_if(current_.touches, [&](const Touch& t) {
    return std::find(fingerIds.begin(), fingerIds.end(), t.fingerId) != fingerIds.end();
  });
  // The key list and the typed text are not withheld.
  if (backKey) current_.backKeyDown = false;
}

}  // namespace engine
