#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace layout {

// A screen the game is laid out for: its pixels, how many make a point, and the insets of
// its cut-outs in points.
struct ScreenShape {
  int width;
  int height;
  float pixelsPerPoint;
  float insetTop = 0;
  float insetBottom = 0;
  float insetLeft = 0;
  float insetRight = 0;

  std::string Name() const;
  // Pixels, origin bottom-left.
  engine::Rect SafeArea() const;
};

// A phone in portrait (in points and in pixels), an older Android phone, a phone turned, a
// tablet, a laptop's window and the smallest phone.
const std::vector<ScreenShape>& SweepScreens();

// A screen of the game to look at: a scene as a script leaves it, and the window then open
// ("-" for the scene itself).
struct SweepState {
  std::string name;
  std::string window;
  int scene;
  std::optional<int> level;
  std::string script;
};

const std::vector<SweepState>& SweepStates();

// The languages every state is laid out in; English first, as the list of known faults
// names its faults without a language.
const std::vector<std::string>& SweepLanguages();

// One fault as the list of known faults keeps it: "scene | window | size | path | kind",
// the scene followed by " (de)" in another language than English.
struct SweepFault {
  std::string state;
  std::string language;  // empty for English
  std::string window;
  std::string screen;
  std::string path;
  std::string kind;
  std::string detail;

  std::string Line() const;
};

struct SweepReport {
  std::vector<SweepFault> faults;
  // States that could not be reached or shown (a script line that failed, a window that
  // did not open, no off-screen renderer).
  std::vector<std::string> errors;
};

// Plays every state on every screen in every language headless, draws its frame without
// texts off screen for their contrast, and checks its layout. A fault another language
// shares with English (the same state, window, size, path and kind) is English's only.
// `assetsDir` is looked up before the game's assets.
SweepReport RunSweep(const std::optional<std::filesystem::path>& assetsDir = std::nullopt);

}  // namespace layout
