#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "game/progress/daily_streak.h"

namespace slidelab {

// The stored streak read for `today`; a stored text set aside is reported as a warning.
DailyStreak LoadDailyStreak(engine::Engine& engine, std::int64_t today);

// A win of the day's experiment: the streak is stored, the book's progress left as it is, and
// for a signed-in player the moves go to the day's leaderboard, under the day's name beside
// the book levels' scores.
void SaveDailyWin(Contexts& contexts, engine::Engine& engine, std::int64_t day, int moves);

}  // namespace slidelab
