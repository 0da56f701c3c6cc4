// Small fuzzed boards: the solver's answer, played move by move with the game's cell-by-cell
// slide, starts each move where the character stands, ends where the solver said, solves the
// board and is the shortest.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "fuzz_support.h"
#include "levels/board.h"
#include "levels/solver.h"

namespace {

// Bounds each search so that one input stays quick: the cost of an input is about the
// positions it adds, and boards that need more are left undecided and skipped.
constexpr std::size_t kMaxStates = 2000;

std::int32_t Pick(FuzzedDataProvider& input, const std::array<std::int32_t, 8>& codes) {
  return codes[input.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const levels::BoardSize boardSize{input.ConsumeIntegralInRange(1, 6),
                                    input.ConsumeIntegralInRange(1, 6)};
  levels::LevelGrid map, block, setup;
  for (int y = 0; y < boardSize.height; ++y) {
    for (int x = 0; x < boardSize.width; ++x) {
      // Mostly floor, some holes, a few of every obstacle, characters and end cells of
      // every kind; codes that make no piece too.
      map.set(x, y, Pick(input, {1, 1, 1, 2, 3, 9, 0, 5}));
      block.set(x, y, Pick(input, {0, 0, 0, 0, 1, 2, 3, 9}));
      setup.set(x, y, Pick(input, {0, 0, 0, 1, -1, 2, -2, 4}));
    }
  }
  const auto board = levels::Board::Build(map, block, setup, boardSize);
  if (!board) return 0;

  levels::Solver solver(*board);
  const levels::Solution solution = solver.Solve(board->initial_state(), kMaxStates);
  if (!solution.solvable) return 0;

  levels::State state = board->initial_state();
  for (const levels::Move& move : solution.moves) {
    FUZZ_CHECK(move.character >= 0 && move.character < state.size(), "no such character");
    FUZZ_CHECK(state.cell(move.character) == move.from, "a move starts where no one stands");
    FUZZ_CHECK(board->character_code(move.character) == move.code, "a move names another code");
    const levels::Cell to = board->WalkSlide(state, move.character, move.direction);
    FUZZ_CHECK(to == move.to, "a move ends elsewhere than the solver said");
    FUZZ_CHECK(!(to == move.from), "a move that goes nowhere");
    state.set(move.character, to);
  }
  FUZZ_CHECK(board->IsSolved(state), "the solution does not solve the board");

  // Optimal: one move in, the rest of the solution is again the shortest.
  if (solution.moves.empty()) return 0;
  levels::State next = board->initial_state();
  const levels::Move& first = solution.moves.front();
  next.set(first.character, first.to);
  const levels::Solution rest = solver.Solve(next, kMaxStates);
  if (rest.limit_reached) return 0;
  FUZZ_CHECK(rest.solvable && rest.length() == solution.length() - 1,
             "after the first of " + std::to_string(solution.length()) + " moves, " +
                 (rest.solvable ? std::to_string(rest.length()) : std::string("no")) +
                 " moves remain");
  return 0;
}
