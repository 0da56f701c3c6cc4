#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input.h"
#include "engine/result.h"

namespace replay {

// The most game time one line may run: an hour, in seconds and in frames of the replay's
// fixed step. A wait below a millisecond would round to nothing at that step.
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kMaxSeconds = 3600;
inline constexpr int kMaxFrames = kMaxSeconds * kFramesPerSecond;
inline constexpr double kMinWaitSeconds = 0.001;

// The screen sizes the game takes, from the command line or a script line: a side of 1 to
// 100000 pixels. Far larger ones would only make the layout's arithmetic lose its precision.
inline constexpr int kMaxScreenSide = 100000;
constexpr bool IsScreenSize(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// One line of a replay script.
struct RunFrames {
  int count;
};
struct WaitSeconds {
  float seconds;
};
struct TapCell {
  int x, y;
};
enum class Direction { Up, Down, Left, Right };
struct SwipeCell {
  int x, y;
  Direction direction;
};
struct RawTouch {
  engine::TouchPhase phase;
  float px, py;
};
struct BackKey {};
// A desktop key with its modifiers, for one frame.
struct PressKey {
  engine::KeyPress key;
};
struct ClickButton {
  std::string path;
};
struct ResizeScreen {
  int width, height;
};
// Typed characters, delivered in one frame.
struct TypeText {
  std::string text;
};

using Command = std::variant<RunFrames, WaitSeconds, TapCell, SwipeCell, RawTouch, BackKey,
                             PressKey, ClickButton, ResizeScreen, TypeText>;

struct ScriptLine {
  int number;  // 1-based
  Command command;
};

// Reads a whole script; '#' starts a comment, blank lines are skipped. The first line that
// is not a command fails the whole script with its line number and what is wrong.
engine::Result<std::vector<ScriptLine>> ParseScript(std::string_view text);

}  // namespace replay
