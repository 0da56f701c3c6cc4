/*
 * Covers the way from a written fault list to a set of lines, the comparison of that set with the
 * faults found, in both directions, and the way back from found faults to a written list.
 */
#include "known_faults.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(LayoutKnownFaults, TheListOnlyShrinks) {
  // The heading, the blank line, the carriage return and the outer spaces must all drop out, and
  // the last line counts without a newline: three entries remain.
  const auto known = ParseKnownFaults(
      "# heading\n"
      "\n"
      "menu | - | 390x844 | Canvas/SafeArea/Title | small-text\r\n"
      "  lab | - | 320x568 | Canvas/X | low-contrast  \n"
      "book | - | 390x844 | Canvas/Y | word-cut");
  ASSERT_EQ(known.size(), 3u);
  const auto diff = CompareWithKnown(
      {"menu | - | 390x844 | Canvas/SafeArea/Title | small-text",
       "book | - | 390x844 | Canvas/Y | word-cut", "board | - | 390x844 | Canvas/Z | off-screen",
       "board | - | 390x844 | Canvas/Z | off-screen"},
      known);
  // The board fault is found twice but reported once.
  EXPECT_EQ(diff.unexpected,
            std::vector<std::string>{"board | - | 390x844 | Canvas/Z | off-screen"});
  EXPECT_EQ(diff.gone, std::vector<std::string>{"lab | - | 320x568 | Canvas/X | low-contrast"});
}

TEST(LayoutKnownFaults, TheWrittenListReadsBackAsTheFaultsFound) {
  const std::vector<std::string> found = {"b | - | 1x1 | P | k", "a | - | 1x1 | P | k",
                                          "b | - | 1x1 | P | k"};
  const std::string text = FormatKnownFaults(found);
  EXPECT_LT(text.find("a | -"), text.find("b | -")) << "sorted";
  // The third fault found repeats the first, so two entries are left.
  EXPECT_EQ(ParseKnownFaults(text), (std::set<std::string>{found[0], found[1]}));
  const auto diff = CompareWithKnown(found, ParseKnownFaults(text));
  EXPECT_TRUE(diff.unexpected.empty());
  EXPECT_TRUE(diff.gone.empty());
}

}  // namespace
}  // namespace layout
