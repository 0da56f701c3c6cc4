/*
 * Box arithmetic for the layout checks, in which an overlap is judged from the intersection of two
 * boxes, and slack loosens containment but tightens overlap.
 */
#include "geometry.h"

namespace layout {

Box BoxAround(const engine::Vec2 (&corners)[4]) {
  // Starts from a corner rather than from zeros, which would stretch the box to the origin.
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vec2& c : corners) {
    box.left = std::min(box.left, c.x);
    box.right = std::max(box.right, c.x);
    box.top = std::min(box.top, c.y);
    box.bottom = std::max(box.bottom, c.y);
  }
  return box;
}

Box Intersection(const Box& a, const Box& b) {
  Box box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
  // Disjoint boxes give crossed edges, such as left 20 and right 10; the zero box replaces them so
  // that no negative size gets out.
  if (box.empty()) return {};
  return box;
}

bool Contains(const Box& outer, const Box& inner, float slack) {
  return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
         inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
}

bool Overlaps(const Box& a, const Box& b, float slack) {
  const Box shared = Intersection(a, b);
  return !shared.empty() && shared.width() > slack && shared.height() > slack;
}

}  // namespace layout
