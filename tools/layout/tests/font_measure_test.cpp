/*
 * Measures texts with the font from the build's assets. Each test first takes the extent of a text
 * on one line and then judges the other cases relative to it, so no expected size in pixels is
 * written down.
 */
#include "font_measure.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(LayoutFontMeasure, TheWindowsFontWrapsAndMeasuresWords) {
  FontMeasure measure({SLIDELAB_BUILD_ASSETS_DIR});
  ASSERT_TRUE(measure.ready());
  const auto one = measure("Leave the lab?", 40, true, 0);
  ASSERT_TRUE(one);
  // Half the one-line width forces at least one break; the check below lets the wrapped picture be
  // up to two pixels short of two single lines.
  const auto wrapped = measure("Leave the lab?", 40, true, one->width / 2);
  ASSERT_TRUE(wrapped);
  EXPECT_GE(wrapped->height, 2 * one->height - 2) << "two lines or more";
  const auto word = measure("Leave", 40, true, 0);
  ASSERT_TRUE(word);
  // "Leave" is the widest of the three words, so it alone sets widestWord.
  EXPECT_EQ(one->widestWord, word->width);
  const auto regular = measure("Leave the lab?", 40, false, 0);
  ASSERT_TRUE(regular);
  EXPECT_LT(regular->width, one->width) << "bold is wider";
  // An empty text yields no extent at all, not one of zero size.
  EXPECT_EQ(measure("", 40, false, 0), std::nullopt);
}

TEST(LayoutFontMeasure, ALineThatFitsBeforeANewlineIsNotBrokenAgain) {
  FontMeasure measure({SLIDELAB_BUILD_ASSETS_DIR});
  ASSERT_TRUE(measure.ready());
  const auto line = measure("Proven", 64, false, 0);
  ASSERT_TRUE(line);
  struct Case {
    const char* text;
    int lines;
  };
  // Wrapped just wider than "Proven": each paragraph keeps its lines, a blank one included.
  for (const Case c : {Case{"Proven\n6", 2}, Case{"Moves\n12", 2}, Case{"Proven\n\n6", 3},
                       Case{"6\nProven\n6", 3}}) {
    const auto extent = measure(c.text, 64, false, line->width + 4);
    ASSERT_TRUE(extent) << c.text;
    EXPECT_EQ(extent->height, c.lines * line->height) << c.text;
  }
}

}  // namespace
}  // namespace layout
