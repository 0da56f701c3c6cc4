#pragma once

#include <algorithm>

#include "engine/math.h"

namespace layout {

// An upright rectangle in screen pixels, y down from the top-left corner (as the frame
// is read back).
struct Box {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Box&, const Box&) = default;
};

// The smallest box around four corners.
Box BoxAround(const engine::Vec2 (&corners)[4]);
// Empty when they do not meet.
Box Intersection(const Box& a, const Box& b);
// Whether `inner` lies in `outer`, allowing `slack` pixels on each side (rounding).
bool Contains(const Box& outer, const Box& inner, float slack = 1.0f);
// Whether they share more than `slack` pixels both across and down.
bool Overlaps(const Box& a, const Box& b, float slack = 1.0f);

}  // namespace layout
