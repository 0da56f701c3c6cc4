/*
 * Pins down the box arithmetic: the bounds of a turned quad, and how far a box may stray over an
 * edge and still count as inside.
 */
#include "geometry.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(LayoutGeometry, BoxAroundTurnedCornersIsUpright) {
  // Each side of the expected box comes from a different corner: left from the second, top from
  // the third, right from the fourth, bottom from the first.
  const engine::Vec2 corners[4] = {{10, 40}, {0, 10}, {30, 0}, {40, 30}};
  EXPECT_EQ(BoxAround(corners), (Box{0, 0, 40, 40}));
}

TEST(LayoutGeometry, IntersectionContainsAndOverlaps) {
  const Box screen{0, 0, 100, 200};
  struct Case {
    Box box;
    bool inside;
    bool overlaps;
  } cases[] = {
      {{10, 10, 90, 190}, true, true},      {{-0.5f, 0, 100.5f, 200}, true, true},  // rounding
      {{-5, 10, 50, 20}, false, true},       // over the left edge
      {{99.5f, 10, 120, 20}, false, false},  // touches the edge only
      {{150, 10, 160, 20}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Contains(screen, c.box), c.inside) << c.box.left;
    EXPECT_EQ(Overlaps(screen, c.box), c.overlaps) << c.box.left;
  }
  EXPECT_TRUE(Intersection(screen, {150, 10, 160, 20}).empty());
  EXPECT_EQ(Intersection(screen, {-5, 10, 50, 20}), (Box{0, 10, 50, 20}));
}

}  // namespace
}  // namespace layout
