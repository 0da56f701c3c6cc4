#pragma once

#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "geometry.h"

namespace layout {

// What the renderer's font makes of a text: its picture's size and its widest word.
struct TextExtent {
  int width = 0;
  int height = 0;
  int widestWord = 0;
};

// Where the renderer puts a text's picture in its box, by the label's alignment.
Box PlaceText(const Box& box, const TextExtent& extent, engine::TextAlignment alignment);

// Why the text does not fit its box, if it does not: more lines than the box holds, or a
// word wider than the box (the wrap breaks it). A box of no width does not wrap and is not
// checked across.
std::optional<std::string> TextFitFault(const Box& box, const TextExtent& extent);

}  // namespace layout
