#include "engine/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace enginetest {
namespace {

// At font size 10 a box 25 wide holds 2.5 font sizes: four a's (0.62 each), not five, nor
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
      {"beyond ASCII counted wide",
       "\xC3\xA9\xC3\xA9\xC3\xA9",
       {25, 25},
       "\xC3\xA9\xC3\xA9\n\xC3\xA9"},
      {"a box lower than a line", "aa", {25, 11}, ""},
      {"an empty text", "", {25, 25}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FitTail(c.text, 10, c.box), c.shown) << c.what;
}

}  // namespace
}  // namespace enginetest
