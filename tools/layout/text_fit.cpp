/*
 * Places a measured picture in its label's box and names the reason if it does not fit.
 */
#include "text_fit.h"

#include <cmath>

namespace layout {
namespace {

// The renderer rounds a box to whole pixels before it wraps.
constexpr float kSlack = 1.0f;

}  // namespace

Box PlaceText(const Box& box, const TextExtent& extent, engine::TextAlignment alignment) {
  using A = engine::TextAlignment;
  const int index = static_cast<int>(alignment);
  // The arithmetic below needs three alignments to a row, left to right and top to bottom:
  // MiddleLeft is 3, so column 0 and row 1.
  static_assert(static_cast<int>(A::MiddleLeft) == 3 && static_cast<int>(A::LowerLeft) == 6);
  const int column = index % 3, row = index / 3;
  const float w = static_cast<float>(extent.width), h = static_cast<float>(extent.height);
  const float x = column == 0   ? box.left
                  : column == 1 ? box.left + (box.width() - w) / 2
                                : box.right - w;
  const float y = row == 0 ? box.top : row == 1 ? box.top + (box.height() - h) / 2 : box.bottom - h;
  // Only the corner is rounded; adding the whole-numbered size keeps the picture's measured width
  // and height.
  return {std::round(x), std::round(y), std::round(x) + w, std::round(y) + h};
}

std::optional<std::string> TextFitFault(const Box& box, const TextExtent& extent) {
  // Tested first, so a text with both faults is reported as "word-cut".
  if (box.width() >= 1 && extent.widestWord > box.width() + kSlack) return "word-cut";
  if (extent.height > box.height() + kSlack) return "lines-cut";
  return std::nullopt;
}

}  // namespace layout
