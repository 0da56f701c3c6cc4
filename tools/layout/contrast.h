#pragma once

#include <cstdint>

#include "engine/math.h"
#include "geometry.h"

namespace layout {

// Relative luminance of an sRGB colour (alpha ignored), 0 for black to 1 for white.
float RelativeLuminance(engine::Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float ContrastRatio(engine::Color a, engine::Color b);
// `top` drawn over an opaque `below` with its alpha.
engine::Color Over(engine::Color top, engine::Color below);

// Pixels as 8-bit R, G, B, A, top row first.
struct PixelView {
  int width = 0;
  int height = 0;
  const std::uint8_t* rgba = nullptr;
};

// The contrast of a text as it shows: in its box, each pixel of the frame drawn with the
// texts against the same pixel of the frame drawn without them, at the pixel where it is
// strongest: the core of a letter, which the font's smoothed edges do not blur and which
// keeps what a piece drawn over the text (a veil) leaves of it. 1 when the text leaves no
// mark.
float TextContrast(const PixelView& withTexts, const PixelView& withoutTexts, const Box& box);

}  // namespace layout
