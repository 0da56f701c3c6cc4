/*
 * Checks the text form of a level grid in both directions. ParseLevelGrid gives either a grid or
 * an error with a line counted from 1 and a reason, and FormatLevelGrid writes text that parses
 * back to an equal grid. Text runs from the top down while y runs up, so line n fills row 16 - n.
 * Up to 16 lines of up to 9 fields are accepted, with single spaces between fields, and cells
 * without a field stay 0.
 */
#include "levels/grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace levels {
namespace {

using ::testing::HasSubstr;

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int k = 0; k < count; ++k) text += line + "\n";
  return text;
}

TEST(GridTest, FirstLineIsTheTopRow) {
  // Only the very first character becomes 7, so a parser that flipped the rows or columns would
  // put it in another corner.
  const auto grid = ParseLevelGrid(Lines(16, "1 1 1 1 1 1 1 1 1").replace(0, 1, "7"));
  ASSERT_TRUE(grid) << grid.error().reason;
  EXPECT_EQ(grid->at(0, 15), 7);
  EXPECT_EQ(grid->at(1, 15), 1);
  EXPECT_EQ(grid->at(8, 0), 1);
}

TEST(GridTest, FewerLinesAndFieldsLeaveZeros) {
  const auto grid = ParseLevelGrid(Lines(11, "2 2 2") + "3 -4 +5");  // 12 lines
  ASSERT_TRUE(grid) << grid.error().reason;
  EXPECT_EQ(grid->at(2, 15), 2);
  EXPECT_EQ(grid->at(3, 15), 0);
  EXPECT_EQ(grid->at(0, 4), 3);
  EXPECT_EQ(grid->at(1, 4), -4);
  EXPECT_EQ(grid->at(2, 4), 5);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < kGridColumns; ++x) EXPECT_EQ(grid->at(x, y), 0);
  }
}

TEST(GridTest, AcceptedCorners) {
  struct Case {
    const char* name;
    std::string text;
    int x, y;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"carriage returns", "1 2\r\n3 4\r\n", 1, 14, 4},
      {"carriage return without final line feed", "1 2\r\n3 4\r", 1, 14, 4},
      {"sixteen lines and a final line feed", Lines(15, "0") + "6\n", 0, 0, 6},
      {"sixteen lines without final line feed", Lines(15, "0") + "6", 0, 0, 6},
      {"nine fields", "1 2 3 4 5 6 7 8 9", 8, 15, 9},
      {"tabs around a field", "\t-3\t 1", 0, 15, -3},
      {"explicit plus sign", "+9", 0, 15, 9},
      {"codes the grids do not use", "-7 12 2147483647", 2, 15, 2147483647},
      {"a single number", "5", 0, 15, 5},
  };
  for (const Case& c : cases) {
    // Only the space separates fields. Tabs and the carriage return stay inside a field and are
    // dropped when its number is read, so "\t-3\t 1" is the two fields -3 and 1.
    const auto grid = ParseLevelGrid(c.text);
    ASSERT_TRUE(grid) << c.name << ": " << grid.error().reason;
    EXPECT_EQ(grid->at(c.x, c.y), c.expected) << c.name;
  }
}

TEST(GridTest, RejectedWithLineAndReason) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"seventeen lines", Lines(17, "1"), 17, "more than 16 lines"},
      {"sixteen lines and an empty seventeenth", Lines(16, "1") + "\n", 17, "more than 16 lines"},
      {"ten fields", "1\n1 2 3 4 5 6 7 8 9 10", 2, "more than 9 fields"},
      {"two spaces in a row", "1  2", 1, "field 2 is empty"},
      {"a trailing space", "1 2 ", 1, "field 3 is empty"},
      {"a leading space", " 1", 1, "field 1 is empty"},
      {"an empty line in the middle", "1\n\n1", 2, "empty line"},
      {"a blank line of a carriage return", "1\r\n\r\n1", 2, "empty line"},
      {"two final line feeds", "1\n\n", 2, "empty line"},
      {"an empty file", "", 1, "empty line"},
      {"a letter", "1 x", 1, "field 2 is not a whole number: \"x\""},
      {"a decimal point", "1.5", 1, "not a whole number"},
      {"a sign alone", "-", 1, "not a whole number"},
      {"two signs", "+-1", 1, "not a whole number"},
      {"a space after the sign", "1\n1 2\n- 1", 3, "not a whole number"},
      {"beyond 32 bits", "2147483648", 1, "not a whole number"},
      {"a number and a letter", "1\r\n2a\r\n", 2, "\"2a\\r\""},
  };
  for (const Case& c : cases) {
    const auto grid = ParseLevelGrid(c.text);
    // The error may be read only when there is no grid, so a wrongly accepted text has to end the
    // test here.
    ASSERT_FALSE(grid) << c.name;
    EXPECT_EQ(grid.error().line, c.line) << c.name;
    EXPECT_THAT(grid.error().reason, HasSubstr(c.reason)) << c.name;
  }
}

TEST(GridTest, FormatReadsBack) {
  LevelGrid grid;
  grid.set(0, 15, -4);
  grid.set(8, 0, 9);
  grid.set(4, 7, 2);
  const std::string text = FormatLevelGrid(grid);
  // The 19 characters are the two of "-4", eight times a space and a zero, and the line feed.
  EXPECT_EQ(text.substr(0, 19), "-4 0 0 0 0 0 0 0 0\n");
  const auto parsed = ParseLevelGrid(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, grid);
}

}  // namespace
}  // namespace levels
