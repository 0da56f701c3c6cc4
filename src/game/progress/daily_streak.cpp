/*
 * Converts the daily streak to and from its stored JSON text and works out how a run grows or
 * lapses, using whole day numbers alone. Nothing here reads a clock or the store: the caller
 * passes in the day and the text. Parsing checks form, then range, then meaning, and the first
 * failed check yields an empty streak with a warning.
 */
#include "game/progress/daily_streak.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace slidelab {

DailyStreakRead ParseDailyStreak(std::string_view text, std::int64_t today) {
  if (text.empty()) return {};
  const auto set_aside = [](std::string why) {
    return DailyStreakRead{{}, "the stored daily streak is set aside: " + std::move(why)};
  };
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return set_aside(parsed.error());
  const nlohmann::json& root = *parsed;
  if (!root.is_object() || !root.contains("lastDay") || !root.contains("streak") ||
      !root["lastDay"].is_number_integer() || !root["streak"].is_number_integer()) {
    return set_aside("not an object with whole numbers \"lastDay\" and \"streak\"");
  }
  // The JSON library holds non-negative parsed integers as unsigned 64-bit. Without this check
  // 9223372036854775808 would turn negative in the signed read below and pass as a day long gone.
  // Negative numbers are held as signed 64-bit and already fit.
  const bool last_fits =
      root["lastDay"].is_number_unsigned()
          ? root["lastDay"].get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
          : true;
  const bool streak_fits = !root["streak"].is_number_unsigned() ||
                           root["streak"].get<std::uint64_t>() <=
                               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!last_fits || !streak_fits) return set_aside("a number out of range");
  const std::int64_t last = root["lastDay"].get<std::int64_t>();
  const std::int64_t streak = root["streak"].get<std::int64_t>();
  if (streak < 1 || streak > std::numeric_limits<int>::max()) {
    return set_aside("a streak of " + std::to_string(streak) + " days");
  }
  if (last > today) return set_aside("its last day lies in the future");
  return {{last, static_cast<int>(streak)}, std::nullopt};
}

std::string SerializeDailyStreak(const DailyStreak& streak) {
  // A streak never solved becomes an empty text, which ParseDailyStreak reads back as no streak
  // without a warning.
  if (!streak.lastDay) return "";
  nlohmann::ordered_json root;
  root["lastDay"] = *streak.lastDay;
  root["streak"] = streak.streak;
  return root.dump();
}

DailyStreak SolveDay(DailyStreak streak, std::int64_t today) {
  if (streak.lastDay == today) return streak;
  const bool yesterday = streak.lastDay && *streak.lastDay == today - 1;
  // From a last day of 100 and a streak of 3, solving day 101 gives 4, while solving day 102 gives
  // 1.
  return {today,
          yesterday && streak.streak < std::numeric_limits<int>::max() ? streak.streak + 1 : 1};
}

int CurrentStreak(const DailyStreak& streak, std::int64_t today) {
  // Yesterday's run still counts, as today can yet be solved: a last day of 100 with a streak of 3
  // shows 3 on days 100 and 101, and 0 on day 102.
  if (!streak.lastDay || *streak.lastDay > today || *streak.lastDay < today - 1) return 0;
  return streak.streak;
}

}  // namespace slidelab
