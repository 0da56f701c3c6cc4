#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slidelab {

// The days of the daily experiment solved in a row, kept beside the book's progress under a
// key of its own: {"lastDay":20821,"streak":3}, the last day solved (days since 1970-01-01,
// UTC) and the run of days up to it.
struct DailyStreak {
  static constexpr std::string_view PREFS_DAILY_STREAK = "daily_streak";

  std::optional<std::int64_t> lastDay;  // none: never solved
  int streak = 0;

  friend bool operator==(const DailyStreak&, const DailyStreak&) = default;
};

struct DailyStreakRead {
  DailyStreak streak;
  std::optional<std::string> warning;  // why the stored text was set aside
};

// The stored text read for `today`: an empty text is no streak; a text of another form, or
// one whose last day lies after today, is set aside with a warning.
DailyStreakRead ParseDailyStreak(std::string_view text, std::int64_t today);
std::string SerializeDailyStreak(const DailyStreak& streak);

// Today's experiment solved: one more after yesterday, the same when today was solved
// already, a new run of one after a missed day.
DailyStreak SolveDay(DailyStreak streak, std::int64_t today);
// The run as it stands today: broken (0) once a whole day has passed unsolved.
int CurrentStreak(const DailyStreak& streak, std::int64_t today);

}  // namespace slidelab
