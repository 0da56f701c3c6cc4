#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

// The end of a text that fits a box, for a label that must stay inside its box whatever it
// holds (a field the player types into): lines broken at spaces, or inside a word too long
// for a line, joined by '\n', and of them the last that the box's height holds. Widths are
// estimated from DejaVu Sans, the game's font, never narrower than its own, so that a
// backend never has to break a line again. The box is in the units of the font size.
std::string FitTail(std::string_view text, float fontSize, Vec2 box);

// How tall a text's lines are, in font sizes.
inline constexpr float kTextLineHeight = 1.2f;

}  // namespace engine
