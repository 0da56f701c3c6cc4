/*
 * Checks where a sliding character comes to rest, by laying out pieces on a cross of floor and
 * asking for the last cell it can reach in a direction. Build makes the pieces without running the
 * board system, so the layout comes from the case alone and not from level files. The rule finds
 * the pieces through the contexts and takes the edge of the board from the configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/board_system.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/game_world.h"

namespace slidelab {
namespace {

// Up is +y, since row 0 is the bottom of the board.
constexpr CellPair kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1}, kNone{0, 0};

struct Coded {
  CellPair cell;
  int code;
};

struct SlideCase {
  const char* name;
  CellPair start;  // the moving character (code 1) stands here
  CellPair direction;
  CellPair expected;
  // Cases leave out trailing lists; an empty one holds the place when a later list is needed.
  std::vector<Coded> obstacles = {};
  std::vector<CellPair> characters = {};  // code 2
  std::vector<CellPair> ends = {};        // code -1
  std::vector<CellPair> holes = {};       // cells without floor
};

// The floor is a cross: the whole row y = 5 and the whole column x = 2.
class SlidingRule : public testing::GameWorld {
 protected:
  void Build(const SlideCase& c) {
    BoardSystem pieces(contexts, engine());
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 9; ++x) {
        const bool hole =
            std::find(c.holes.begin(), c.holes.end(), CellPair{x, y}) != c.holes.end();
        // Row and column share (2, 5), which gives 9 + 16 - 1 = 24 floor pieces when there are no
        // holes.
        if ((y == 5 || x == 2) && !hole) pieces.CreateBlocker(x, y, 1);
      }
    }
    for (const Coded& o : c.obstacles) pieces.CreateObstacle(o.cell.x, o.cell.y, o.code);
    for (CellPair e : c.ends) pieces.CreatePlayer(e.x, e.y, -1);
    for (CellPair p : c.characters) pieces.CreatePlayer(p.x, p.y, 2);
    pieces.CreatePlayer(c.start.x, c.start.y, 1);
  }
};

TEST_F(SlidingRule, ACharacterSlidesUntilTheFloorACharacterOrAnObstacleStopsIt) {
  // A corner has two open sides: 1 right and bottom, 2 left and bottom, 3 right and top, 4 left
  // and top. A character that enters through an open side stops inside, as the side opposite is
  // closed. So 2 at (4, 5) catches a slide to the right at x = 4, while 1 turns it away at x = 3.
  // The same sides count when leaving: from inside 2 it can go left or down, not right or up. An
  // end cell does not stop a slide.
  const SlideCase cases[] = {
      {"open row", {2, 5}, kRight, {8, 5}},
      {"second character ahead", {2, 5}, kRight, {5, 5}, {}, {{6, 5}}},
      {"enters corner 2 from the left", {2, 5}, kRight, {4, 5}, {{{4, 5}, 2}}},
      {"enters corner 4 from the left", {2, 5}, kRight, {4, 5}, {{{4, 5}, 4}}},
      {"closed side of corner 1", {2, 5}, kRight, {3, 5}, {{{4, 5}, 1}}},
      {"closed side of corner 3", {2, 5}, kRight, {3, 5}, {{{4, 5}, 3}}},
      {"solid obstacle", {2, 5}, kRight, {3, 5}, {{{4, 5}, 9}}},
      {"passes over an end cell", {2, 5}, kRight, {8, 5}, {}, {}, {{5, 5}}},
      {"stops on an end cell against a character", {2, 5}, kRight, {5, 5}, {}, {{6, 5}}, {{5, 5}}},
      {"floor ends next to it", {2, 5}, kRight, {2, 5}, {}, {}, {}, {{3, 5}}},
      {"floor ends further on", {2, 5}, kRight, {4, 5}, {}, {}, {}, {{5, 5}}},
      {"character inside corner 2 blocks", {2, 5}, kRight, {3, 5}, {{{4, 5}, 2}}, {{4, 5}}},
      // Entering from the other sides.
      {"enters corner 1 moving left", {6, 5}, kLeft, {4, 5}, {{{4, 5}, 1}}},
      {"enters corner 3 moving left", {6, 5}, kLeft, {4, 5}, {{{4, 5}, 3}}},
      {"closed side of corner 2 moving left", {6, 5}, kLeft, {5, 5}, {{{4, 5}, 2}}},
      {"enters corner 1 moving up", {2, 0}, kUp, {2, 8}, {{{2, 8}, 1}}},
      {"enters corner 2 moving up", {2, 0}, kUp, {2, 8}, {{{2, 8}, 2}}},
      {"closed side of corner 3 moving up", {2, 0}, kUp, {2, 7}, {{{2, 8}, 3}}},
      {"enters corner 3 moving down", {2, 15}, kDown, {2, 8}, {{{2, 8}, 3}}},
      {"enters corner 4 moving down", {2, 15}, kDown, {2, 8}, {{{2, 8}, 4}}},
      {"closed side of corner 1 moving down", {2, 15}, kDown, {2, 9}, {{{2, 8}, 1}}},
      // Leaving the obstacle it stands in: not through a closed side.
      {"in corner 2, right", {2, 5}, kRight, {2, 5}, {{{2, 5}, 2}}},
      {"in corner 2, up", {2, 5}, kUp, {2, 5}, {{{2, 5}, 2}}},
      {"in corner 2, left", {2, 5}, kLeft, {0, 5}, {{{2, 5}, 2}}},
      {"in corner 2, down", {2, 5}, kDown, {2, 0}, {{{2, 5}, 2}}},
      {"in corner 3, left", {2, 5}, kLeft, {2, 5}, {{{2, 5}, 3}}},
      {"in corner 3, down", {2, 5}, kDown, {2, 5}, {{{2, 5}, 3}}},
      {"in corner 3, right", {2, 5}, kRight, {8, 5}, {{{2, 5}, 3}}},
      {"in corner 3, up", {2, 5}, kUp, {2, 15}, {{{2, 5}, 3}}},
      // Edges of the board.
      {"up from the top row", {2, 15}, kUp, {2, 15}},
      {"down from row 0", {2, 0}, kDown, {2, 0}},
      {"no direction", {2, 5}, kNone, {2, 5}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Pieces of the former case would otherwise add floor and obstacles to this one.
    for (GameEntity* e : contexts.game.GetEntities()) e->Destroy();
    Build(c);
    // The rule gets a cell and not an entity, so it has to be the cell where Build put the
    // character.
    const CellPair end =
        GameContextsExtension::GetAvailableTileXYByDirection(contexts, c.direction, c.start);
    EXPECT_EQ(end.x, c.expected.x);
    EXPECT_EQ(end.y, c.expected.y);
  }
}

TEST_F(SlidingRule, TheConfiguredBoardSizeIsTheEdge) {
  ScriptableGameConfig small{CellPair{7, 12}, GameLevel::LEVEL_1_1};
  contexts.config.ReplaceGameConfig(&small);
  // The floor still covers 9x16, so it is the configured size that stops the slide: at x = 7 - 1 =
  // 6 and at y = 12 - 1 = 11.
  Build({"", {2, 5}, kRight, {}});
  EXPECT_EQ(GameContextsExtension::GetAvailableTileXYByDirection(contexts, kRight, {2, 5}),
            (CellPair{6, 5}));
  EXPECT_EQ(GameContextsExtension::GetAvailableTileXYByDirection(contexts, kUp, {2, 5}),
            (CellPair{2, 11}));
}

}  // namespace
}  // namespace slidelab
