// After the screen changes size the board's fitting moves and rescales the pieces; a touch
// must still land on the cell drawn under it, at the board's edges as in its middle.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board_scenario.h"

namespace slidelab::scenario {
namespace {

// One row of floor: C at (7, 5) against H at (8, 5); a swipe left on H is blocked.
TEST(ScreenChangeTouch, ABlockedSwipeAfterAResizeMovesNothing) {
  LevelFolder folder;
  folder.Write("Map/M1", Grid({{5, "1 1 1 1 1 1 1 1 1"}}))
      .Write("Block/B1", Grid({}))
      .Write("Setup/101", Grid({{5, Row({{0, -5}, {7, 1}, {8, 2}})}}))
      .Write("Default/Score", "101=5\n");
  BoardScenario board(folder, 101);
  GameEntity* c = nullptr;
  board.Play("frames 3");
  c = board.CharacterAt({7, 5});
  ASSERT_NE(c, nullptr);
  board.Play("screen 1080 2400\nframes 3\nswipe 8 5 left\nframes 1");
  EXPECT_EQ(c->tile().value, (CellPair{7, 5}));
  EXPECT_EQ(board.CharacterAt({8, 5})->player().type, 2);
  EXPECT_EQ(board.Moves(), 0);
}

// A board of floor everywhere with characters in two corners and the middle; each swipe
// must move the character under it, and only that one.
TEST(ScreenChangeTouch, EverySwipeMovesTheCharacterUnderItOnEverySize) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> screens;  // the first is the starting size
  };
  const std::vector<Case> cases = {
      {"9:16 to 0.45", {{1080, 1920}, {1080, 2400}}},
      {"9:16 to a small 0.45", {{1080, 1920}, {720, 1600}}},
      {"0.45 back to 9:16", {{1080, 2400}, {1080, 1920}}},
      {"9:16 to a tablet", {{1080, 1920}, {1536, 2048}}},
      {"portrait to landscape", {{1080, 1920}, {1920, 1080}}},
      {"three changes, narrower each time", {{1536, 2048}, {1080, 2400}, {900, 2100}}},
  };
  struct Swipe {
    const char* line;
    CellPair from, to;
  };
  // Right edge and top row, left edge and bottom row, then the middle.
  const std::vector<Swipe> swipes = {
      {"swipe 8 15 left", {8, 15}, {0, 15}},
      {"swipe 0 0 up", {0, 0}, {0, 14}},
      {"swipe 4 8 right", {4, 8}, {8, 8}},
  };
  std::map<int, std::string> floor;
  for (int y = 0; y < 16; ++y) floor[y] = "1 1 1 1 1 1 1 1 1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder folder;
    folder.Write("Map/M1", Grid(floor))
        .Write("Block/B1", Grid({}))
        .Write("Setup/101", Grid({{15, Row({{8, 2}})},
                                  {8, Row({{4, 3}})},
                                  {0, Row({{0, 1}})},
                                  {12, Row({{6, -5}})}}))
        .Write("Default/Score", "101=9\n");
    BoardScenario board(folder, 101, c.screens[0].first, c.screens[0].second);
    board.Play("frames 3");
    for (std::size_t i = 1; i < c.screens.size(); ++i) {
      board.Play("screen " + std::to_string(c.screens[i].first) + " " +
                 std::to_string(c.screens[i].second) + "\nframes 3");
    }
    int moves = 0;
    for (const Swipe& s : swipes) {
      SCOPED_TRACE(s.line);
      GameEntity* mover = board.CharacterAt(s.from);
      ASSERT_NE(mover, nullptr);
      board.Play(std::string(s.line) + "\nframes 15");
      EXPECT_EQ(mover->tile().value, s.to);
      EXPECT_EQ(board.Moves(), ++moves);
    }
  }
}

}  // namespace
}  // namespace slidelab::scenario
