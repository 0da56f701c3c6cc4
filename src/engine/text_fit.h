#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

// The end of a text that fits a box, for a label that must stay inside its box whatever it
// holds (a field the player types into): lines broken at spaces, or inside a word too long
// for a line, joined by '\n', and of them the last that the box's height holds. Widths are
// the game's font's (EstimateTextWidth), so that a backend need not break a line again.
// The box is in the units of the font size.
std::string FitTail(std::string_view text, float fontSize, Vec2 box);

// A body text's size: its share of the screen's height, and at least this many pixels.
inline constexpr float kBodyTextShare = 0.026f;
inline constexpr float kMinBodyTextPixels = 14;

// How tall a text's lines are, in font sizes.
inline constexpr float kTextLineHeight = 1.2f;

// The size a label's text is drawn at so that it stays in its box: its own size when the
// text fits it (lines wrapped at spaces), else the largest size down to `floor` at which
// it does; at the floor the text wraps as it must. Sizes and the box in screen pixels, the
// text measured as the renderer draws it (WrapDrawnText).
float FitFontSize(std::string_view text, float fontSize, float floor, bool bold, Vec2 box);

}  // namespace engine
