#pragma once

// How wide a text is drawn in the game's font, DejaVu Sans (its bold where a label is bold),
// and how it wraps: the one measure that every layout and fitting of texts uses, so that
// what they plan is what the renderer draws.

#include <string_view>

namespace engine {

// One character's advance, in font sizes. A character the tables do not hold (an emoji,
// drawn by another font) counts wider than the widest letters, so that it never overflows.
inline constexpr float kUnknownCharAdvance = 1.25f;
float CharAdvance(char32_t c, bool bold);

// The width of a UTF-8 text at a font size, in the same units: its advances summed, the
// widest line of a text of several. Kerning is left out, so it errs a little wide; the
// renderer's hinting may widen each glyph by up to half a pixel (WrapDrawnText allows it).
float EstimateTextWidth(std::string_view text, float fontSize, bool bold);

// The renderer draws a font at whole pixel sizes, the nearest to the size asked: the size
// to measure a text of this many pixels at, never below the size asked.
float DrawnFontSize(float pixels);

struct TextWrap {
  int lines = 1;
  float widestWord = 0;  // in the units of the font size
};

// How a text wraps at a width, as the renderer wraps it: lines break at '\n' and between
// words, as many words on a line as fit with the space after them; a word wider than the
// line stays alone on its own.
TextWrap WrapText(std::string_view text, float fontSize, bool bold, float width);
// The same for a text drawn in screen pixels (size and width), as the renderer draws it: at
// DrawnFontSize, each glyph's advance rounded to whole pixels by the font's hinting, which
// widens a glyph by up to half a pixel.
TextWrap WrapDrawnText(std::string_view text, float pixels, bool bold, float width);
// WrapText's lines.
int EstimateTextLines(std::string_view text, float fontSize, bool bold, float width);

}  // namespace engine
