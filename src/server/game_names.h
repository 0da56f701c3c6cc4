#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// The names the game sends: its analytics events ("board_started", "playing_board_1-1", ...)
// and its levels as scores name them ("LEVEL_1_1" .. "LEVEL_8_5").
bool IsGameEvent(std::string_view name);
bool IsLevelName(std::string_view name);
// "LEVEL_2_3" for level 203.
std::string ScoreLevelName(int level);

// A client-made id: 1..64 of [A-Za-z0-9_-].
bool IsClientId(std::string_view id);

}  // namespace server
