#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The names the game sends: its analytics events ("board_started", "playing_board_1-1", ...)
// and its levels as scores name them ("LEVEL_1_1" .. "LEVEL_8_5").
bool IsGameEvent(std::string_view name);
bool IsLevelName(std::string_view name);
// The day's experiment as scores name it, "daily-2027-01-03": a date that exists, on or before
// the day after `today` (days since 1970-01-01, UTC), as a player's clock may run a little ahead.
bool IsDailyName(std::string_view name, std::int64_t today);
// A name scores and leaderboards take: a book's level or a day's experiment.
bool IsScoreLevel(std::string_view name, std::int64_t today);
// "LEVEL_2_3" for level 203.
std::string ScoreLevelName(int level);

// A client-made id: 1..64 of [A-Za-z0-9_-].
bool IsClientId(std::string_view id);

}  // namespace server
