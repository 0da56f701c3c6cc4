#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contrast.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "geometry.h"
#include "text_fit.h"
#include "text_roles.h"

namespace layout {

// The font's measure of a text at a pixel size and weight, wrapped to a width (0: no wrap).
using TextMeasure = std::function<std::optional<TextExtent>(std::string_view text, int pixelSize,
                                                            bool bold, int wrapWidth)>;

struct SurveyText {
  std::string path;
  std::string window;  // "-" outside every window
  std::string text;
  TextRole role = TextRole::Body;
  Box box;    // the label's rectangle
  Box drawn;  // where its picture falls; the box when it could not be measured
  std::optional<TextExtent> extent;
  float pixelSize = 0;
  bool bold = false;
  // Drawn over by an opaque piece of another object (the level book's back card).
  bool hidden = false;
  // The first opaque piece of another root drawn over part of it (a guide's box over the
  // move counter); empty for none.
  std::string coveredBy;
  // Against what is drawn under it; 21 when no picture of the screen was given.
  float contrast = 21;
  // Its object and its ancestors, nearest first.
  std::vector<std::uint64_t> lineage;
};

struct SurveyButton {
  std::string path;
  std::string window;
  Box touch;  // the rectangle a press hits
  std::uint64_t objectId = 0;
  bool hidden = false;
};

// What one frame shows, as the layout rules need it.
struct Survey {
  Box screen;
  Box safeArea;
  float pixelsPerPoint = 1;
  // Each open window's card, by the window's name.
  std::map<std::string, Box> cards;
  std::vector<SurveyText> texts;
  std::vector<SurveyButton> buttons;
};

// The window an object belongs to: the nearest of it and its ancestors that is a game
// window or one of the platform's own (house ad, feedback, rate prompt); "-" for none.
std::string WindowOf(const engine::SceneObject& object);

// The frame as drawn, and drawn again without its texts.
struct FramePair {
  PixelView withTexts;
  PixelView withoutTexts;
};

// Reads the engine's last draw list and its scene; with the frame drawn, also how each
// text contrasts with what is under it.
Survey TakeSurvey(engine::Engine& engine, const engine::DrawList& list, float pixelsPerPoint,
                  const TextMeasure& measure, const std::optional<FramePair>& frames);

}  // namespace layout
