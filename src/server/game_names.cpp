#include "server/game_names.h"

#include <algorithm>
#include <array>

#include "levels/level_files.h"

namespace server {
namespace {

constexpr std::array<std::string_view, 9> kPlainEvents = {
    "board_started",
    "score",
    "reset",
    "ads_failed_to_initialise",
    "ads_failed_to_load_requesting_again",
    "show_ads",
    "fireb_dependencies_passed",
    "fireb_dependencies_failed",
    "firebase_remote_config_fetch_completed",
};
constexpr std::string_view kBoardPrefix = "playing_board_";

}  // namespace

std::string ScoreLevelName(int level) {
  return "LEVEL_" + std::to_string(level / 100) + "_" + std::to_string(level % 100);
}

bool IsLevelName(std::string_view name) {
  return std::any_of(levels::kLevels.begin(), levels::kLevels.end(),
                     [&](int level) { return ScoreLevelName(level) == name; });
}

bool IsGameEvent(std::string_view name) {
  if (std::find(kPlainEvents.begin(), kPlainEvents.end(), name) != kPlainEvents.end()) return true;
  if (!name.starts_with(kBoardPrefix)) return false;
  const std::string_view level = name.substr(kBoardPrefix.size());
  return std::any_of(levels::kLevels.begin(), levels::kLevels.end(),
                     [&](int l) { return levels::LevelName(l) == level; });
}

bool IsClientId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace server
