/*
 * Decides which names and ids from clients are accepted: events, levels, daily puzzles and client
 * ids. Level names are built from levels::kLevels and compared whole, so a level added there is
 * accepted here without further change.
 */
#include "server/game_names.h"

#include <algorithm>
#include <array>

#include "levels/daily.h"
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

// The number holds two parts, split at the hundreds and not padded: 1203 becomes "LEVEL_12_3".
std::string ScoreLevelName(int level) {
  return "LEVEL_" + std::to_string(level / 100) + "_" + std::to_string(level % 100);
}

bool IsLevelName(std::string_view name) {
  return std::any_of(levels::kLevels.begin(), levels::kLevels.end(),
                     [&](int level) { return ScoreLevelName(level) == name; });
}

bool IsDailyName(std::string_view name, std::int64_t today) {
  constexpr std::string_view kPrefix = "daily-";
  // "daily-YYYY-MM-DD"; the digits are checked by reading the date back.
  if (name.size() != kPrefix.size() + 10 || !name.starts_with(kPrefix)) return false;
  const std::string_view date = name.substr(kPrefix.size());
  // Gives -1 at the first character that is not a digit, so signs and spaces are refused. At most
  // four digits are read, which cannot overflow an int.
  const auto number = [&](std::size_t at, std::size_t size) {
    int value = 0;
    for (const char c : date.substr(at, size)) {
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  // The length test above makes these positions valid.
  if (date[4] != '-' || date[7] != '-') return false;
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (year < 0 || month < 0 || day < 0) return false;
  const auto dayNumber = levels::DayOfDate(year, month, day);
  // One day ahead is allowed, as a player's local date may be past the server's: with today at
  // 20000, day 20001 passes and 20002 does not.
  return dayNumber && *dayNumber <= today + 1;
}

bool IsScoreLevel(std::string_view name, std::int64_t today) {
  return IsLevelName(name) || IsDailyName(name, today);
}

bool IsGameEvent(std::string_view name) {
  if (std::find(kPlainEvents.begin(), kPlainEvents.end(), name) != kPlainEvents.end()) return true;
  if (!name.starts_with(kBoardPrefix)) return false;
  // The rest must be a level in LevelName's spelling, not the "LEVEL_" form used for scores.
  const std::string_view level = name.substr(kBoardPrefix.size());
  return std::any_of(levels::kLevels.begin(), levels::kLevels.end(),
                     [&](int l) { return levels::LevelName(l) == level; });
}

// The ranges are written out so that the answer does not depend on the locale.
bool IsClientId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace server
