// Every shipped level played through the replay with the solver's own solution, the swipes
// back to back: each one starts on the frame right after the previous move, while the moved
// character's view is still catching up.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board_scenario.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"

namespace slidelab::scenario {
namespace {

TEST(ShippedSolutions, SwipedBackToBackEachWinsInExactlyItsLength) {
  for (const int level : levels::kLevels) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelFolder assets;  // empty: the game's own levels
    BoardScenario board(assets, level);
    const auto model = LoadLevelBoard(board, level);
    ASSERT_TRUE(model.has_value()) << model.error().resource << ": " << model.error().reason;
    const levels::Solution solution = levels::Solve(*model);
    ASSERT_TRUE(solution.solvable);

    std::string script = "frames 2\n";
    for (const levels::Move& move : solution.moves) {
      script += "swipe " + std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " " +
                std::string(levels::DirectionName(move.direction)) + "\n";
    }
    board.Play(script);
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
    EXPECT_EQ(board.Moves(), solution.length());
  }
}

}  // namespace
}  // namespace slidelab::scenario
