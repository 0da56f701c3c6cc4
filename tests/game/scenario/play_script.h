#pragma once

// Runs script lines on a game; a line that cannot be parsed or carried out fails the test.

#include <gtest/gtest.h>

#include <string>

#include "replay/replay.h"
#include "replay/script.h"

namespace slidelab::scenario {

inline void PlayScript(replay::Replay& game, const std::string& script) {
  auto lines = replay::ParseScript(script);
  ASSERT_TRUE(lines.ok()) << lines.error();
  auto status = game.Run(*lines);
  ASSERT_TRUE(status.ok()) << status.error();
}

}  // namespace slidelab::scenario
