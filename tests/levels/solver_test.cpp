#include "levels/solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "board_builder.h"
#include "reference_search.h"

namespace levels {
namespace {

using testing::BuildBoard;
using testing::Draw;
using testing::Grids;
using testing::ReferenceLength;

// Plays the moves on the board and tells whether each one is the slide it claims to be.
void ExpectValidSolution(const Board& board, const State& start, const Solution& solution) {
  State state = start;
  for (const Move& move : solution.moves) {
    ASSERT_EQ(state.cell(move.character), move.from);
    ASSERT_EQ(board.character_code(move.character), move.code);
    ASSERT_EQ(board.Slide(state, move.character, move.direction), move.to);
    ASSERT_NE(move.from, move.to) << "a move that moves nothing";
    state.set(move.character, move.to);
  }
  EXPECT_TRUE(board.IsSolved(state));
}

std::optional<int> OptimalLength(const std::vector<std::string_view>& rows) {
  const Board board = BuildBoard(rows);
  const Solution solution = Solve(board);
  if (!solution.solvable) return std::nullopt;
  ExpectValidSolution(board, board.initial_state(), solution);
  return solution.length();
}

TEST(SolverTest, HandMadeBoardsWithKnownOptimalLengths) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    std::optional<int> length;
  };
  const Case cases[] = {
      {"no end cells: solved with no move", {"O #"}, 0},
      {"onto the end cell where the floor ends", {"O o"}, 1},
      {"a spiral corridor, one move per leg",
       {"O # # # #",  //
        ". . . . #",  //
        "# # o . #",  //
        "# . . . #",  //
        "# # # # #"},
       5},
      {"a second character as the stop",
       {"H . . . .",  //
        "# o # # O"},
       2},
      {"no stop on a plain row", {"O # o # #"}, std::nullopt},
      {"a stop that the other character cannot reach",
       {". . . . H",  //
        "O # o # #"},
       std::nullopt},
      {"entering obstacle 2 moving right", {"O # # 2o # #"}, 1},
      {"entering obstacle 1 moving left", {"# # 1o # # O"}, 1},
      {"entering obstacle 3 moving down",
       {"O",   //
        "#",   //
        "3o",  //
        "#"},
       1},
      {"entering obstacle 4 moving down",
       {"O",   //
        "4o",  //
        "#"},
       1},
      {"entering obstacle 2 moving up",
       {"#",   //
        "2o",  //
        "#",   //
        "O"},
       1},
      {"obstacle 1 is closed to a character coming from the left", {"O # 1o # #"}, std::nullopt},
      {"obstacle 3 is closed to a character coming from below",
       {"#",   //
        "3o",  //
        "O"},
       std::nullopt},
      {"around to the open side of obstacle 1",
       {"O # 1o # #",  //
        "# . . . #",   //
        "# # # # #"},
       4},
      {"a character inside obstacle 2 stops another before it", {"O # o 2H #"}, 1},
      {"the same obstacle empty is entered, and the end cell passed", {"O # o 2 #"}, std::nullopt},
      {"two of a kind: whichever stands where", {"o O # O o"}, 2},
      {"an end cell of a kind no character has", {"O o # h"}, std::nullopt},
      {"a character without end cell may stay put", {"O o H #"}, 1},
      {"two kinds that would have to cross", {"h O # H o"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptimalLength(c.rows), c.length) << c.name;
  }
}

TEST(SolverTest, BlockersInsideCornerObstacles) {
  // O must stop on (1,0): only H, resting inside obstacle 1 at (0,0) after sliding left, can
  // stop it there. H leaves (3,1) down to (3,0), then left into the obstacle; O slides left.
  const std::vector<std::string_view> rows = {". . . H #",  //
                                              "1 o # # O"};
  EXPECT_EQ(OptimalLength(rows), 3);
}

// A 2 x 2 box with a dead-end tail. With two characters nothing can stop on (3,1): that needs
// a stop on (2,1) or (4,1), and each of those needs the other character on the far side. So
// the search sees every reachable position: both in the box (6), one in the box and one at the
// tail's end (4) or on (2,1) against it (4), both at the tail's end (1).
constexpr std::string_view kBoxTop = "O O # o # #";
constexpr std::string_view kBoxBottom = "# # . . . .";

TEST(SolverTest, CharactersOfOneKindAreOneState) {
  const Solution same = Solve(BuildBoard({kBoxTop, kBoxBottom}));
  EXPECT_FALSE(same.solvable);
  EXPECT_FALSE(same.limit_reached);
  EXPECT_EQ(same.states_explored, 15u);

  // An O and an H: each position comes in both orders.
  const Solution mixed = Solve(BuildBoard({"O H # o # #", kBoxBottom}));
  EXPECT_FALSE(mixed.solvable);
  EXPECT_EQ(mixed.states_explored, 30u);
}

TEST(SolverTest, StateLimitLeavesTheSearchUndecided) {
  const Board board = BuildBoard({kBoxTop, kBoxBottom});
  const Solution solution = Solve(board, board.initial_state(), 3);
  EXPECT_FALSE(solution.solvable);
  EXPECT_TRUE(solution.limit_reached);
  EXPECT_LE(solution.states_explored, 3u + 4 * 4);
}

TEST(SolverTest, MoveBoundStopsBeforeLongerSolutions) {
  // Five moves along the spiral.
  const Board board = BuildBoard({"O # # # #",  //
                                  ". . . . #",  //
                                  "# # o . #",  //
                                  "# . . . #",  //
                                  "# # # # #"});
  struct Case {
    int max_moves;
    bool solvable;
    bool beyond;
  };
  for (const Case c : {Case{4, false, true}, Case{5, true, false}, Case{0, true, false}}) {
    const Solution solution = Solve(board, board.initial_state(), 0, c.max_moves);
    EXPECT_EQ(solution.solvable, c.solvable) << "bound " << c.max_moves;
    EXPECT_EQ(solution.beyond_max_moves, c.beyond) << "bound " << c.max_moves;
    EXPECT_FALSE(solution.limit_reached);
  }
}

TEST(SolverTest, HopelessPositionsAreNotSearched) {
  // The end cell lies beyond a solid obstacle that no slide passes.
  const Solution solution = Solve(BuildBoard({"O # # 9 o"}));
  EXPECT_FALSE(solution.solvable);
  EXPECT_EQ(solution.states_explored, 1u);
}

Board RandomBoard(std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  // A 5 x 5 corner with holes and obstacles; two or three characters of one or two kinds, most
  // with an end cell.
  constexpr int kSide = 5;
  Grids grids;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (percent(random) < 85) grids.map.set(x, y, 1);
      if (percent(random) < 20)
        grids.block.set(x, y, std::array{1, 2, 3, 4, 9}[percent(random) % 5]);
    }
  }
  const int characters = 2 + percent(random) % 2;
  const std::int32_t kinds = 1 + percent(random) % 2;
  for (int k = 0; k < characters; ++k) {
    const std::int32_t code = 1 + k % kinds;
    // Now and then a character without an end cell: it may only help.
    const bool with_end = k == 0 || percent(random) < 75;
    for (std::int32_t sign : {1, -1}) {
      if (sign < 0 && !with_end) break;
      while (true) {
        const int x = percent(random) % kSide;
        const int y = percent(random) % kSide;
        if (grids.setup.at(x, y) != 0 || grids.block.at(x, y) == 9) continue;
        grids.setup.set(x, y, sign * code);
        break;
      }
    }
  }
  return BuildBoard(grids);
}

TEST(SolverTest, AgreesWithAPlainSearchOnRandomBoards) {
  std::mt19937 random(7);
  int solvable = 0;
  for (int round = 0; round < 100; ++round) {
    const Board board = RandomBoard(random);
    const Solution solution = Solve(board);
    const std::optional<int> reference = ReferenceLength(board);
    ASSERT_EQ(solution.solvable, reference.has_value()) << "round " << round;
    if (!reference) continue;
    ++solvable;
    ASSERT_EQ(solution.length(), *reference) << "round " << round;
    ExpectValidSolution(board, board.initial_state(), solution);
  }
  EXPECT_GT(solvable, 20) << "too few solvable boards to compare";
}

TEST(HintTest, FollowingHintsSolvesInTheOptimalNumberOfMoves) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> percent(0, 99);
  int followed = 0;
  for (int round = 0; round < 60; ++round) {
    const Board board = RandomBoard(random);
    Solver solver(board);
    State state = board.initial_state();
    // Wander off the optimal path first: hints must work from any position.
    for (int k = 0; k < 3 && state.size() > 0; ++k) {
      const int character = percent(random) % state.size();
      const Direction d = kDirections[static_cast<std::size_t>(percent(random) % 4)];
      state.set(character, board.Slide(state, character, d));
    }
    const Solution best = solver.Solve(state);
    if (!best.solvable) {
      EXPECT_EQ(solver.Hint(state).kind, HintResult::Kind::kUnsolvable);
      continue;
    }
    int moves = 0;
    for (HintResult hint = solver.Hint(state); hint.kind == HintResult::Kind::kMove;
         hint = solver.Hint(state)) {
      ASSERT_EQ(hint.moves_left, best.length() - moves);
      ASSERT_EQ(state.cell(hint.move.character), hint.move.from);
      state.set(hint.move.character, board.Slide(state, hint.move.character, hint.move.direction));
      ASSERT_EQ(state.cell(hint.move.character), hint.move.to);
      ASSERT_LE(++moves, best.length());
    }
    EXPECT_EQ(moves, best.length());
    EXPECT_EQ(solver.Hint(state).kind, HintResult::Kind::kAlreadySolved);
    followed += moves;
  }
  EXPECT_GT(followed, 50);
}

TEST(HintTest, NamesTheCharacterByTheCallersNumbering) {
  // Two O's numbered against the order the search keeps them in.
  const Board board = BuildBoard({"o O # O o"});
  State state = board.initial_state();
  state.set(0, {3, 0});
  state.set(1, {1, 0});
  const HintResult hint = Hint(board, state);
  ASSERT_EQ(hint.kind, HintResult::Kind::kMove);
  EXPECT_EQ(state.cell(hint.move.character), hint.move.from);
  EXPECT_EQ(hint.moves_left, 2);
}

}  // namespace
}  // namespace levels
