/*
 * Checks where a text's picture lands in its box for a sample of alignments, and which fault is
 * named when the picture does not fit.
 */
#include "text_fit.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

using engine::TextAlignment;

TEST(LayoutTextFit, ThePictureSitsInItsBoxAsTheRendererPutsIt) {
  // The box is 100 x 40 and the picture 40 x 20, so 60 and 20 pixels are spare and centring moves
  // the picture by 30 and 10.
  const Box box{10, 20, 110, 60};
  const TextExtent extent{40, 20, 30};
  struct Case {
    TextAlignment alignment;
    Box placed;
  } cases[] = {
      {TextAlignment::UpperLeft, {10, 20, 50, 40}},
      {TextAlignment::MiddleCenter, {40, 30, 80, 50}},
      {TextAlignment::LowerRight, {70, 40, 110, 60}},
      {TextAlignment::MiddleLeft, {10, 30, 50, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceText(box, extent, c.alignment), c.placed) << static_cast<int>(c.alignment);
  }
}

TEST(LayoutTextFit, LinesBeyondTheBoxAndBrokenWordsAreFaults) {
  const Box box{0, 0, 100, 40};
  struct Case {
    TextExtent extent;
    const char* fault;  // null: fits
  } cases[] = {
      {{100, 40, 60}, nullptr},
      {{100, 41, 60}, nullptr},  // a rounding pixel
      {{100, 80, 60}, "lines-cut"},
      {{100, 40, 140}, "word-cut"},
  };
  for (const Case& c : cases) {
    const auto fault = TextFitFault(box, c.extent);
    // A null fault is replaced before the comparison, since a string must not be compared with a
    // null pointer.
    EXPECT_EQ(fault.value_or("fits"), c.fault ? c.fault : "fits") << c.extent.height;
  }
  EXPECT_EQ(TextFitFault({0, 0, 0, 40}, {300, 30, 300}), std::nullopt)
      << "a box of no width does not wrap";
}

}  // namespace
}  // namespace layout
