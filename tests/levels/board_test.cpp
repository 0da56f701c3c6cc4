/*
 * Checks where characters stop when they slide, when a board counts as solved and which inputs
 * make or refuse a board. Boards come from rows of text or from grids filled by code, and pass
 * through Board::Build. A slide can be computed in two ways, from tables by Slide and cell by cell
 * by WalkSlide; SlideFrom demands that both agree before a test compares the destination. The last
 * test repeats that comparison on many random boards, where no expected cells are written down.
 */
#include "levels/board.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board_builder.h"
#include "levels/cell_codes.h"

namespace levels {
namespace {

using testing::BuildBoard;
using testing::Draw;
using testing::Grids;

constexpr Direction kRight = Direction::kRight;
constexpr Direction kLeft = Direction::kLeft;
constexpr Direction kUp = Direction::kUp;
constexpr Direction kDown = Direction::kDown;

// Destination of the character standing on `from`, by both the tables and the literal walk.
Cell SlideFrom(const Board& board, Cell from, Direction direction) {
  const State state = board.initial_state();
  const auto character = board.CharacterAt(state, from);
  // A function that returns a Cell cannot use ASSERT, so a wrong start cell ends the test by
  // throwing.
  if (!character) throw std::invalid_argument("no character there");
  const Cell walked = board.WalkSlide(state, *character, direction);
  const Cell slid = board.Slide(state, *character, direction);
  // A mismatch fails the test but does not stop it; the table result is still returned, so the
  // caller's own check runs as well.
  EXPECT_EQ(walked, slid) << "tables and walk disagree";
  return slid;
}

std::string Describe(Cell c) {
  return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
}

// One drawn row and the slide expected on it. The row is the whole board, so every cell above and
// below it lacks floor.
struct RowCase {
  const char* name;
  const char* row;  // the floor row y = 5, x = 0..8
  Direction direction;
  Cell expected;  // for the character at (2, 5)
};

TEST(SlideTest, RowFiveFromTwo) {
  const RowCase cases[] = {
      {"nothing else: to the last floor cell", "# # O # # # # # #", kRight, {8, 5}},
      {"another character at (6,5)", "# # O # # # H # #", kRight, {5, 5}},
      {"enters obstacle 2", "# # O # 2 # # # #", kRight, {4, 5}},
      {"enters obstacle 4", "# # O # 4 # # # #", kRight, {4, 5}},
      {"obstacle 1 is closed on the left", "# # O # 1 # # # #", kRight, {3, 5}},
      {"obstacle 3 is closed on the left", "# # O # 3 # # # #", kRight, {3, 5}},
      {"solid obstacle", "# # O # 9 # # # #", kRight, {3, 5}},
      {"end cells never stop a slide", "# # O # # o # # #", kRight, {8, 5}},
      {"own end cell is passed too", "# # O o # # # # #", kRight, {8, 5}},
      {"floor ends at (3,5)", "# # O . # # # # #", kRight, {2, 5}},
      {"a character inside obstacle 2 blocks", "# # O # H2 # # # #", kRight, {3, 5}},
      {"an end cell without floor is still board", "# # O # # o_ . # #", kRight, {5, 5}},
      {"an obstacle without floor is still board", "# # O # # 2_ . # #", kRight, {5, 5}},
      {"left to the first floor cell", "# # O # # # # # #", kLeft, {0, 5}},
      {"up off a single row", "# # O # # # # # #", kUp, {2, 5}},
      {"down off a single row", "# # O # # # # # #", kDown, {2, 5}},
      {"a start cell without floor can be left", "# # O_ # # . # # #", kRight, {4, 5}},
      {"the walk starts at the character itself", "# # O_ . # # # # #", kRight, {2, 5}},
  };
  for (const RowCase& c : cases) {
    // The bottom row 5 puts the single text row at y = 5, so its third token, the O, stands at (2,
    // 5).
    const Board board = BuildBoard({c.row}, 5);
    const Cell got = SlideFrom(board, {2, 5}, c.direction);
    EXPECT_EQ(got, c.expected) << c.name << ": got " << Describe(got);
  }
}

// A cell may count as board just because a character stands there. O starts on (1, 5) without
// floor and slides to (3, 5); on the way back it stops at (2, 5), as (1, 5) is now empty.
// SlideFrom always starts from the initial state, so both slide functions are called directly
// here.
TEST(SlideTest, CellLeftByACharacterWithoutFloorIsGone) {
  const Board board = BuildBoard({". O_ # # . ."}, 5);
  State state = board.initial_state();
  EXPECT_EQ(board.Slide(state, 0, kRight), (Cell{3, 5}));
  state.set(0, {3, 5});
  EXPECT_EQ(board.Slide(state, 0, kLeft), (Cell{2, 5}));
  EXPECT_EQ(board.WalkSlide(state, 0, kLeft), (Cell{2, 5}));
}

// A board with floor everywhere and one obstacle at (4, 5).
Grids OpenBoard(std::int32_t obstacle) {
  Grids grids;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) grids.map.set(x, y, 1);
  }
  // Passing 0 leaves the board without an obstacle; the edge and size tests rely on that.
  grids.block.set(4, 5, obstacle);
  return grids;
}

// Takes the grids by value, so each call adds its character to a fresh copy. The four approaches
// to one obstacle thus never meet each other's characters.
Board WithCharacterAt(Grids grids, Cell cell) {
  grids.setup.set(cell.x, cell.y, Keys::Player::TYPE_D);
  return BuildBoard(grids);
}

// A character enters through an open side and stops inside if the opposite side is closed;
// otherwise it stops on the cell before the obstacle. With y growing upwards, obstacle 1 lets the
// upward move from (4, 1) in from below and holds it at (4, 5), while the downward move from (4,
// 12) stops above it at (4, 6).
TEST(SlideTest, EnteringCornerObstaclesFromEachSide) {
  struct Case {
    std::int32_t obstacle;
    Cell right, left, up, down;  // where a character approaching (4, 5) ends up
  };
  // Approaches: from (1,5) moving right, (7,5) left, (4,1) up, (4,12) down.
  const Case cases[] = {
      {1, {3, 5}, {4, 5}, {4, 5}, {4, 6}},  // open to the right and below
      {2, {4, 5}, {5, 5}, {4, 5}, {4, 6}},  // open to the left and below
      {3, {3, 5}, {4, 5}, {4, 4}, {4, 5}},  // open to the right and above
      {4, {4, 5}, {5, 5}, {4, 4}, {4, 5}},  // open to the left and above
      {9, {3, 5}, {5, 5}, {4, 4}, {4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("obstacle " + std::to_string(c.obstacle));
    const Grids grids = OpenBoard(c.obstacle);
    EXPECT_EQ(SlideFrom(WithCharacterAt(grids, {1, 5}), {1, 5}, kRight), c.right);
    EXPECT_EQ(SlideFrom(WithCharacterAt(grids, {7, 5}), {7, 5}, kLeft), c.left);
    EXPECT_EQ(SlideFrom(WithCharacterAt(grids, {4, 1}), {4, 1}, kUp), c.up);
    EXPECT_EQ(SlideFrom(WithCharacterAt(grids, {4, 12}), {4, 12}, kDown), c.down);
  }
}

TEST(SlideTest, LeavingACornerObstacleOnlyThroughItsOpenSides) {
  struct Case {
    std::int32_t obstacle;
    Cell right, left, up, down;  // from inside the obstacle at (4, 5)
  };
  // An open side lets the slide run to the edge of the board, a closed one keeps the character at
  // (4, 5). Obstacle 1 opens to the right and below, hence (8, 5) and (4, 0).
  const Case cases[] = {
      {1, {8, 5}, {4, 5}, {4, 5}, {4, 0}},
      {2, {4, 5}, {0, 5}, {4, 5}, {4, 0}},
      {3, {8, 5}, {4, 5}, {4, 15}, {4, 5}},
      {4, {4, 5}, {0, 5}, {4, 15}, {4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("obstacle " + std::to_string(c.obstacle));
    const Board board = WithCharacterAt(OpenBoard(c.obstacle), {4, 5});
    EXPECT_EQ(SlideFrom(board, {4, 5}, kRight), c.right);
    EXPECT_EQ(SlideFrom(board, {4, 5}, kLeft), c.left);
    EXPECT_EQ(SlideFrom(board, {4, 5}, kUp), c.up);
    EXPECT_EQ(SlideFrom(board, {4, 5}, kDown), c.down);
  }
}

// Each character already stands on the edge it moves towards, so it must stay where it is.
TEST(SlideTest, BoardEdgesStopASlide) {
  const Grids open = OpenBoard(0);
  EXPECT_EQ(SlideFrom(WithCharacterAt(open, {3, 15}), {3, 15}, kUp), (Cell{3, 15}));
  EXPECT_EQ(SlideFrom(WithCharacterAt(open, {3, 0}), {3, 0}, kDown), (Cell{3, 0}));
  EXPECT_EQ(SlideFrom(WithCharacterAt(open, {8, 7}), {8, 7}, kRight), (Cell{8, 7}));
  EXPECT_EQ(SlideFrom(WithCharacterAt(open, {0, 7}), {0, 7}, kLeft), (Cell{0, 7}));
}

// A 7 by 12 board covers columns 0 to 6 and rows 0 to 11. Pieces beyond that are dropped without
// an error, while the end cell at (6, 11), the last corner inside, is kept. Floor in the grids is
// cut off too, which is why the slides end at x = 6 and y = 11.
TEST(SlideTest, OnlyTheBoardSizeIsBuilt) {
  Grids grids = OpenBoard(0);
  grids.setup.set(2, 5, 4);
  grids.setup.set(8, 5, 2);   // beyond column 6
  grids.setup.set(3, 13, 2);  // beyond row 11
  grids.setup.set(6, 11, -4);
  const Board board = BuildBoard(grids, {7, 12});
  ASSERT_EQ(board.character_count(), 1);
  EXPECT_EQ(board.end_cells().size(), 1u);
  EXPECT_EQ(SlideFrom(board, {2, 5}, kRight), (Cell{6, 5}));
  EXPECT_EQ(SlideFrom(board, {2, 5}, kUp), (Cell{2, 11}));
  EXPECT_FALSE(board.HasFloor({7, 5}));

  // Ten columns, 17 rows and zero columns are each refused rather than clamped.
  EXPECT_FALSE(Board::Build(grids.map, grids.block, grids.setup, {10, 16}));
  EXPECT_FALSE(Board::Build(grids.map, grids.block, grids.setup, {9, 17}));
  EXPECT_FALSE(Board::Build(grids.map, grids.block, grids.setup, {0, 16}));
}

// Unknown codes are ignored, not reported as errors. The character passes the codes at (3, 5) and
// (4, 5) as plain floor and stops at (5, 5), because map code 5 replaced the floor at (6, 5).
TEST(SlideTest, CodesWithoutATemplateMakeNoPiece) {
  Grids grids = Draw({"# # O # # # # # #"}, 5);
  grids.map.set(6, 5, 5);     // no floor cube: the floor ends there
  grids.block.set(4, 5, 7);   // no obstacle
  grids.setup.set(3, 5, 6);   // no character
  grids.setup.set(1, 5, -6);  // no end cell
  const Board board = BuildBoard(grids);
  EXPECT_EQ(board.character_count(), 1);
  EXPECT_TRUE(board.end_cells().empty());
  EXPECT_EQ(SlideFrom(board, {2, 5}, kRight), (Cell{5, 5}));
}

// The cells are given in character order and set directly, without slides, so a case can describe
// any arrangement. The end cells are O at x = 0 and 1 and H at x = 2; C has none and may stand
// anywhere except on another kind's end cell.
TEST(WinTest, EveryEndCellHoldsACharacterOfItsKind) {
  const Board board = BuildBoard({"o o h # O O H C"});
  const auto solved_with = [&](std::vector<Cell> cells) {
    State state = board.initial_state();
    for (std::size_t k = 0; k < cells.size(); ++k) state.set(static_cast<int>(k), cells[k]);
    return board.IsSolved(state);
  };
  // Characters in code order: C, H, O, O.
  EXPECT_TRUE(solved_with({{7, 0}, {2, 0}, {0, 0}, {1, 0}}));
  EXPECT_TRUE(solved_with({{7, 0}, {2, 0}, {1, 0}, {0, 0}})) << "the two O are interchangeable";
  EXPECT_TRUE(solved_with({{3, 0}, {2, 0}, {1, 0}, {0, 0}})) << "a character without end cell";
  EXPECT_FALSE(solved_with({{2, 0}, {3, 0}, {1, 0}, {0, 0}})) << "C on the end cell of H";
  EXPECT_FALSE(solved_with({{7, 0}, {2, 0}, {1, 0}, {4, 0}})) << "an end cell left empty";
  EXPECT_FALSE(board.IsSolved(board.initial_state()));

  EXPECT_TRUE(BuildBoard({"# O # H"}).IsSolved(BuildBoard({"# O # H"}).initial_state()))
      << "a board without end cells is solved";
}

// Nine characters are more than a board accepts. Build is called directly because BuildBoard would
// turn the failed result into an exception.
TEST(BoardTest, TooManyCharactersIsAnError) {
  const Grids grids = Draw({"O O O O O O O O O"});
  EXPECT_FALSE(Board::Build(grids.map, grids.block, grids.setup));
}

// The tables behind Slide must give what the walk gives, on any board and any position.
TEST(SlideTest, TablesAgreeWithTheWalkOnRandomBoards) {
  // The fixed seed repeats the same boards on every run with the same standard library, so the
  // round number in a failure message leads back to the board.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> percent(0, 99);
  const std::int32_t kMapCodes[] = {1, 2, 3, 4, 9, 5, 0, -1};
  const std::int32_t kBlockCodes[] = {1, 2, 3, 4, 9, 6};
  const std::int32_t kSetupCodes[] = {1, 2, 3, 4, 5, -1, -2, -4, 7, -6};
  int slides = 0;
  for (int round = 0; round < 300; ++round) {
    Grids grids;
    // Between 40 and 89 percent, so the boards range from broken floor to nearly full.
    const int floor_percent = 40 + percent(random) / 2;
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        // The remainder by 5 picks from the first five codes; the next line sometimes overwrites
        // the cell with any of the eight, including 5, 0 and -1.
        if (percent(random) < floor_percent) grids.map.set(x, y, kMapCodes[percent(random) % 5]);
        if (percent(random) < 4) grids.map.set(x, y, kMapCodes[percent(random) % 8]);
        if (percent(random) < 15) grids.block.set(x, y, kBlockCodes[percent(random) % 6]);
        if (percent(random) < 5) grids.setup.set(x, y, kSetupCodes[percent(random) % 10]);
      }
    }
    // The size is drawn in every round but used in every third; the other rounds build the default
    // size.
    const BoardSize size{1 + percent(random) % kGridColumns, 1 + percent(random) % kGridRows};
    auto built =
        Board::Build(grids.map, grids.block, grids.setup, round % 3 == 0 ? size : BoardSize{});
    if (!built) continue;  // too many characters
    const Board& board = *built;
    State state = board.initial_state();
    for (int position = 0; position < 20; ++position) {
      // Applies to positions 4, 9, 14 and 19. The size check also keeps the remainder below from
      // dividing by zero on a board without characters.
      if (position % 5 == 4 && state.size() > 0) {
        // Also positions no play reaches: a character put down anywhere free.
        const Cell cell{percent(random) % kGridColumns, percent(random) % kGridRows};
        if (!board.CharacterAt(state, cell)) state.set(percent(random) % state.size(), cell);
      }
      for (int k = 0; k < state.size(); ++k) {
        const Direction d = kDirections[static_cast<std::size_t>(percent(random) % 4)];
        const Cell walked = board.WalkSlide(state, k, d);
        ASSERT_EQ(board.Slide(state, k, d), walked)
            << "round " << round << " character " << k << " at " << Describe(state.cell(k))
            << " moving " << DirectionName(d);
        // The destination becomes the new start, so later slides meet the characters in changing
        // places.
        state.set(k, walked);
        ++slides;
      }
    }
  }
  // Guards against passing with hardly any comparisons, for instance if most boards were refused
  // or had no characters. 300 rounds of 20 positions make at most 6000 positions, so the average
  // must exceed 1.6 characters.
  EXPECT_GT(slides, 10000);
}

}  // namespace
}  // namespace levels
