#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/scenes/guide_layout.h"

namespace slidelab::scenes {
namespace {

// A word of ten characters on a line needs seven font sizes of width (six for the glyphs, one
// for the padding), so an area 100 wide takes fonts up to 100 / 7.
TEST(GuideTextFitting, TakesTheLargestFontInHalfStepsAndEndsForAnySize) {
  const std::vector<std::string_view> texts = {"Swipe the oxygen atom", "to its place"};
  struct Case {
    float width, height, largest;
    float lowest, highest;  // where the font must lie
  };
  const Case cases[] = {
      {1000, 400, 50, 50, 50},            // room enough at the largest
      {100, 1000, 50, 14, 14},            // 50 - 0.5 k: the first below 100 / 7
      {100, 1e9f, 9.2e6f, 13.8f, 14.3f},  // a screen of 200000000 x 400000000
      {100, 3e38f, 3e38f, 13.8f, 14.3f},  // the largest float
  };
  for (const Case& c : cases) {
    const auto fit = FitTexts(texts, c.width, c.height, c.largest);
    ASSERT_TRUE(fit) << c.width << " x " << c.height;
    EXPECT_GE(fit->font, c.lowest) << c.width << " x " << c.height;
    EXPECT_LE(fit->font, c.highest) << c.width << " x " << c.height;
    EXPECT_LE(fit->width, c.width);
  }
  EXPECT_FALSE(FitTexts(texts, 40, 1e9f, 9.2e6f)) << "narrower than the smallest font needs";
}

}  // namespace
}  // namespace slidelab::scenes
