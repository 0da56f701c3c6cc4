#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  // Pixels, origin at the bottom-left corner of the screen, y up.
  Vec2 position;
  // Movement since the previous frame, in pixels.
  Vec2 deltaPosition;
};

// Back is a phone's back key (Escape on a desktop); the others are a desktop keyboard's.
enum class Key { Back, Left, Right, Up, Down, Tab, Enter, Space, U, Z, R, H };

// A key that went down, with the modifiers held.
struct KeyPress {
  Key key = Key::Back;
  bool shift = false;
  bool ctrl = false;

  bool operator==(const KeyPress&) const = default;
};

// What the backend delivered for one frame.
struct FrameInput {
  std::vector<Touch> touches;
  bool backKeyDown = false;
  // Other keys that went down in this frame, in order (held keys do not repeat).
  std::vector<KeyPress> keys;
  bool quitRequested = false;
  // Characters typed in this frame (UTF-8); '\b' erases the one before, '\n' is Enter.
  std::string text;
  // What an input method is composing and has not yet typed (UTF-8), while it does.
  std::string composition;

  void Clear() {
    text.clear();
    composition.clear();
    touches.clear();
    keys.clear();
    backKeyDown = false;
    quitRequested = false;
  }
};

// The text field being typed into, as a backend's keyboard needs it.
struct TextInputFocus {
  // The field on the screen: pixels, origin at the bottom-left corner.
  Rect area;
  // What the field holds.
  std::string text;

  bool operator==(const TextInputFocus&) const = default;
};

// This frame's touches and keys; the same all frame long.
class Input {
 public:
  int touchCount() const { return static_cast<int>(current_.touches.size()); }
  // Throws std::out_of_range for an index outside [0, touchCount()).
  const Touch& GetTouch(int index) const;
  std::span<const Touch> touches() const { return current_.touches; }
  // The key went down in this frame.
  bool GetKeyDown(Key key) const;
  // Every key but Back that went down in this frame, with its modifiers.
  std::span<const KeyPress> keyPresses() const { return current_.keys; }
  // What was typed in this frame; see FrameInput::text.
  const std::string& inputString() const { return current_.text; }
  // See FrameInput::composition.
  const std::string& compositionString() const { return current_.composition; }

  // Called by the engine at the start of each frame; reuses its buffers.
  void Take(const FrameInput& frame);
  // Called by the engine once buttons have had the touches: what a modal window holds is
  // not seen by the rest of the frame.
  void Withhold(std::span<const int> fingerIds, bool backKey);

 private:
  FrameInput current_;
};

}  // namespace engine
