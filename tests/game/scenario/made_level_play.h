#pragma once

// Plays a made level (the day's experiment or the endless lab's) to its end through the replay.

#include <gtest/gtest.h>

#include <string>

#include "levels/board.h"
#include "levels/solver.h"
#include "play_script.h"
#include "replay/replay.h"

namespace slidelab::scenario {

// Waits for the made level and for the last result window to go, then plays the level's
// optimal solution as swipes.
inline void SolveMadeLevel(replay::Replay& game) {
  GameContext& board = game.contexts().game;
  const auto ready = [&] {
    return board.hasGenerated() && !board.hasMakeLevel() && game.contexts().popup.count() == 0;
  };
  for (int k = 0; k < 600 && !ready(); ++k) PlayScript(game, "frames 1");
  ASSERT_TRUE(ready()) << "no level made within ten seconds";
  PlayScript(game, "frames 2");
  const levels::GeneratedLevel& made = board.generated().level;
  const auto built = levels::Board::Build(made.map, made.block, made.setup);
  ASSERT_TRUE(built);
  const levels::Solution solution = levels::Solve(*built);
  ASSERT_EQ(solution.length(), made.moves);
  std::string script;
  for (const levels::Move& move : solution.moves) {
    script += "swipe " + std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " " +
              std::string(levels::DirectionName(move.direction)) + "\nwait 0.5\n";
  }
  PlayScript(game, script + "wait 1");
}

}  // namespace slidelab::scenario
