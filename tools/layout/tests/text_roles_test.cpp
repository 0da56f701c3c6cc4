/*
 * Checks which role an object's name gives, the least pixel size for each role on high and low
 * screens, and the bounds for large text.
 */
#include "text_roles.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(LayoutTextRoles, RolesComeFromTheLabelsObjects) {
  struct Case {
    const char* name;
    TextRole role;
  } cases[] = {
      {"Title", TextRole::Title},           {"TvChemicalName", TextRole::Title},
      {"Subtitle", TextRole::Body},         {"TextViewScoreStep", TextRole::Counter},
      {"TvExperimentName", TextRole::Body}, {"Label", TextRole::Body},
  };
  for (const Case& c : cases) EXPECT_EQ(RoleOf(c.name), c.role) << c.name;
}

TEST(LayoutTextRoles, SizesFollowTheScreensHeightDownToAFloor) {
  // A phone in portrait: the share of its height.
  EXPECT_NEAR(MinimumPixelSize(TextRole::Body, 844, 1), 21.9f, 0.05f);
  // 4.5 % of 844 is 37.98, well over the floor of 20.
  EXPECT_NEAR(MinimumPixelSize(TextRole::Title, 844, 1), 38.0f, 0.05f);
  // 3.5 % of 2532 is 88.62; the floor of 16 points is only 48 pixels here.
  EXPECT_NEAR(MinimumPixelSize(TextRole::Counter, 2532, 3), 88.6f, 0.05f);
  // Turned, the share would be unreadable: the floor in points.
  EXPECT_EQ(MinimumPixelSize(TextRole::Body, 390, 1), 12.0f);
  // The share would be 17.55 pixels, so the floor wins.
  EXPECT_EQ(MinimumPixelSize(TextRole::Title, 390, 1), 20.0f);
  // The floor grows with the pixel density: 12 points are 36 pixels, against a share of 30.4.
  EXPECT_EQ(MinimumPixelSize(TextRole::Body, 1170, 3), 36.0f);
}

TEST(LayoutTextRoles, LargeTextIsMeasuredInPoints) {
  EXPECT_TRUE(IsLargeText(24, false, 1));
  EXPECT_FALSE(IsLargeText(23, false, 1));
  EXPECT_TRUE(IsLargeText(19, true, 1));
  EXPECT_FALSE(IsLargeText(54, true, 3)) << "18 points at 3 pixels a point";
}

}  // namespace
}  // namespace layout
