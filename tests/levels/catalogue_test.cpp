// Names the game derives from level values and cell codes.
#include <gtest/gtest.h>

#include <string>

#include "levels/cell_codes.h"
#include "levels/elements.h"
#include "levels/level_files.h"

namespace levels {
namespace {

// The hundreds digit picks the map and block file and the whole number names the setup file, so
// 305 gives /M3, /B3 and /305. Levels 604 and 605 are the exception, as they take /B6b while 603
// still takes /B6.
TEST(LevelFilesTest, FileNamesPerLevel) {
  struct Case {
    int level;
    const char* map;
    const char* block;
    const char* setup;
  };
  const Case cases[] = {
      {101, "/M1", "/B1", "/101"},
      {105, "/M1", "/B1", "/105"},
      {201, "/M2", "/B2", "/201"},
      {305, "/M3", "/B3", "/305"},
      {404, "/M4", "/B4", "/404"},
      {502, "/M5", "/B5", "/502"},
      {601, "/M6", "/B6", "/601"},
      {603, "/M6", "/B6", "/603"},
      {604, "/M6", "/B6b", "/604"},
      {605, "/M6", "/B6b", "/605"},
      {703, "/M7", "/B7", "/703"},
      {805, "/M8", "/B8", "/805"},
      // Not levels: the first chapter's files and no Setup file.
      {0, "/M1", "/B1", ""},
      {106, "/M1", "/B1", ""},
      {606, "/M1", "/B1", ""},
      {900, "/M1", "/B1", ""},
      {-101, "/M1", "/B1", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMapFileName(c.level), c.map) << c.level;
    EXPECT_EQ(GetBlockFileName(c.level), c.block) << c.level;
    EXPECT_EQ(GetLevelFileName(c.level), c.setup) << c.level;
    // The setup column doubles as the flag for a real level: a row with an empty setup name also
    // demands that IsLevel is false.
    EXPECT_EQ(IsLevel(c.level), *c.setup != '\0') << c.level;
  }
}

TEST(LevelFilesTest, FortyLevelsInOrder) {
  // k runs on across both loops, so the order is checked too: index 0 must be 101 and index 39
  // must be 805.
  std::size_t k = 0;
  for (int chapter = 1; chapter <= 8; ++chapter) {
    for (int number = 1; number <= 5; ++number) {
      ASSERT_EQ(kLevels[k++], chapter * 100 + number);
    }
  }
  EXPECT_EQ(LevelName(101), "1-1");
  EXPECT_EQ(LevelName(805), "8-5");
  EXPECT_EQ(ChapterOf(604), 6);
  // Dividing 106 by 100 would give 1, but a number that is no level has no chapter and yields 0.
  EXPECT_EQ(ChapterOf(106), 0);
}

TEST(CellCodesTest, TemplateNames) {
  struct Case {
    std::int32_t code;
    const char* piece;
    const char* obstacle;
    const char* player;
  };
  const Case cases[] = {
      {1, "Cube1", "ObstacleL1", "PlayerC"},
      {2, "Cube2", "ObstacleL2", "PlayerH"},
      {3, "Cube3", "ObstacleL3", "PlayerN"},
      {4, "Cube4", "ObstacleL4", "PlayerO"},
      {5, "", "", "PlayerS"},
      {6, "", "", ""},
      {8, "", "", ""},
      {9, "Cube9", "ObstacleSingle", ""},
      {0, "", "", ""},
      {10, "", "", ""},
      {-1, "", "", "EndC"},
      {-2, "", "", "EndH"},
      {-3, "", "", "EndN"},
      {-4, "", "", "EndO"},
      {-5, "", "", "EndS"},
      {-6, "", "", ""},
      {-9, "", "", ""},
  };
  // Every code goes through all three functions, and an empty string is the answer where a code
  // has no such template. Code 5 names a player but no piece, 9 the reverse.
  for (const Case& c : cases) {
    EXPECT_EQ(GetPieceType(c.code), c.piece) << c.code;
    EXPECT_EQ(GetObstacleType(c.code), c.obstacle) << c.code;
    EXPECT_EQ(GetPlayerType(c.code), c.player) << c.code;
  }
}

std::string Letters(const std::vector<Element>& elements) {
  std::string text;
  for (const Element e : elements) text += ElementLetter(e);
  return text;
}

TEST(ElementsTest, EndCellKindsOfTheRawSetupText) {
  // The -3 stands first in the text and gives N, yet C from the later -1 leads the result.
  EXPECT_EQ(Letters(ElementsOfSetup("0 -3 0\n-1 3 1\n")), "CN") << "in C H N O S order";
  // A repeated end cell counts once, so two -4 give a single O.
  EXPECT_EQ(Letters(ElementsOfSetup("-4 -4 4 4\n")), "O");
  EXPECT_EQ(Letters(ElementsOfSetup("2 -2 -2 3 -3 -4 4\n")), "HNO");
  EXPECT_EQ(Letters(ElementsOfSetup("1 2 3\n")), "") << "characters alone are no elements";
  // The text is searched as it is: "-12" holds "-1".
  EXPECT_EQ(Letters(ElementsOfSetup("-12\n")), "C");
}

}  // namespace
}  // namespace levels
