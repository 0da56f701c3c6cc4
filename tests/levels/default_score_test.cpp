#include "levels/default_score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels {
namespace {

using ::testing::HasSubstr;

TEST(DefaultScoreTest, FindsTheTargetOfTheFirstMatchingLine) {
  struct Case {
    const char* name;
    const char* text;
    int level;
    std::int32_t target;
    int line;
  };
  const Case cases[] = {
      {"plain", "101=7\n102=9\n", 102, 9, 2},
      {"carriage returns and spaces", "101 = 7\r\n102 = 9\r\n", 102, 9, 2},
      {"a third piece is ignored", "203=12=5\n", 203, 12, 1},
      {"no final line feed", "101=7\n805=14", 805, 14, 2},
      // The key matches anywhere: "1101" on the earlier line holds "101".
      {"inside a longer number on an earlier line", "1101=3\n101=7\n", 101, 3, 1},
      {"inside the target of an earlier line", "102=101\n101=7\n", 101, 101, 1},
      {"no line for the level", "101=7\n", 305, 0, 0},
      {"an empty file", "", 101, 0, 0},
  };
  for (const Case& c : cases) {
    // In "203=12=5" the target is 12, and in "102 = 9" the spaces around the number are dropped.
    const DefaultScore score = FindDefaultScore(c.text, c.level);
    EXPECT_EQ(score.target, c.target) << c.name;
    EXPECT_EQ(score.line, c.line) << c.name;
    EXPECT_FALSE(score.error) << c.name << ": " << score.error.value_or("");
  }
}

TEST(DefaultScoreTest, UnreadableTargetIsZeroWithAnError) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"no equals sign", "101=7\n102\n", 2, "no target"},
      {"nothing after the equals sign", "102=\n", 1, "not a whole number"},
      {"two equals signs in a row", "102==4\n", 1, "not a whole number"},
      {"not a number", "102=seven\n", 1, "\"seven\""},
      // The quirk again: the earlier line matches and has no number.
      {"an earlier line holding the key", "# targets of 102 and up\n102=4\n", 1, "no target"},
  };
  for (const Case& c : cases) {
    // The level is fixed at 102, so each text must hold those digits. In "102==4" the piece
    // between the two signs is empty, and the 4 after them is not used.
    const DefaultScore score = FindDefaultScore(c.text, 102);
    EXPECT_EQ(score.target, 0) << c.name;
    EXPECT_EQ(score.line, c.line) << c.name;
    // This must stop the test on failure, since the next check dereferences the error.
    ASSERT_TRUE(score.error) << c.name;
    EXPECT_THAT(*score.error, HasSubstr(c.message)) << c.name;
  }
}

}  // namespace
}  // namespace levels
