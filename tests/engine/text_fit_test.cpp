#include "engine/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace enginetest {
namespace {

// At font size 10 a box 25 wide holds 2.5 font sizes: four a's (0.61 each), not five, nor
// "aaa b"; each line is 12 high.
TEST(FitTail, BreaksLinesToTheBoxAndKeepsTheLastThatFit) {
  struct Case {
    const char* what;
    std::string text;
    engine::Vec2 box;
    std::string shown;
  };
  const Case cases[] = {
      {"a text that fits", "aa", {25, 13}, "aa"},
      {"spaces kept inside a line", " a a", {25, 13}, " a a"},
      {"a break at a space", "aaa bbb", {25, 25}, "aaa\nbbb"},
      {"of two lines, the last", "aaa bbb", {25, 13}, "bbb"},
      {"a word longer than a line", "aaaaaa", {25, 25}, "aaaa\naa"},
      {"a space that overflows the line", "aaaa bb", {25, 25}, "aaaa\nbb"},
      {"wide capitals", "WWW", {25, 25}, "WW\nW"},
      {"German letters at their own widths",
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F",
       {25, 25},
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},  // äöüß
      {"an emoji, drawn by another font, counted wide",
       "\xF0\x9F\xA7\xAA\xF0\x9F\xA7\xAA\xF0\x9F\xA7\xAA",
       {25, 25},
       "\xF0\x9F\xA7\xAA\xF0\x9F\xA7\xAA\n\xF0\x9F\xA7\xAA"},
      {"a box lower than a line", "aa", {25, 11}, ""},
      {"an empty text", "", {25, 25}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FitTail(c.text, 10, c.box), c.shown) << c.what;
}

// At 10 pixels "aaaa" is drawn up to 26.5 wide (24.5, and half a pixel a glyph that hinting
// may add), and a line is 12 high.
TEST(FitFontSize, ShrinksToTheBoxDownToTheFloor) {
  struct Case {
    const char* what;
    const char* text;
    engine::Vec2 box;
    float floor;
    bool bold;
    float least, most;  // the size drawn lies in [least, most]
  };
  const Case cases[] = {
      {"a text that fits keeps its size", "aaaa", {30, 13}, 5, false, 10, 10},
      {"a word too wide shrinks to fit", "aaaa", {22, 13}, 5, false, 7.8f, 8.2f},
      {"too many lines shrink to fewer", "aaaa aaaa", {52, 13}, 5, false, 8.9f, 9.2f},
      {"never below the floor", "aaaaaaaa", {22, 13}, 9, false, 9, 9},
      {"regular fits wider", "aaaa", {25, 13}, 5, false, 9.1f, 9.4f},
      {"bold is wider", "aaaa", {25, 13}, 5, true, 8.2f, 8.6f},
      {"German letters as wide as their bases",
       "\xC3\xA4\xC3\xB6\xC3\xBC",
       {21, 13},
       5,
       false,
       10,
       10},
      {"no box, no fitting", "aaaa", {0, 0}, 5, false, 10, 10},
  };
  for (const Case& c : cases) {
    const float size = engine::FitFontSize(c.text, 10, c.floor, c.bold, c.box);
    EXPECT_GE(size, c.least) << c.what;
    EXPECT_LE(size, c.most) << c.what;
  }
}

}  // namespace
}  // namespace enginetest
