/*
 * Checks how a daily streak is read from its stored text, carried forward when a day is solved,
 * and written back. Today is passed in as a day number, so the results do not depend on the clock.
 * Text that cannot be used yields an empty streak and a warning.
 */
#include "game/progress/daily_streak.h"

#include <gtest/gtest.h>

namespace slidelab {
namespace {

constexpr std::int64_t kToday = 20821;  // 2027-01-03

TEST(DailyStreakTest, StoredTextsReadOrSetAsideWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
    DailyStreak streak;
    bool warned;
  };
  // Reading does not judge a run's age, so day 100 comes back as stored. The day beyond 64 bits is
  // the largest unsigned value; cast to a signed one it would become -1 and pass for an old day.
  const Case cases[] = {
      {"nothing stored", "", {}, false},
      {"yesterday's run", R"({"lastDay":20820,"streak":4})", {20820, 4}, false},
      {"an old run is still read", R"({"lastDay":100,"streak":2})", {100, 2}, false},
      {"not JSON", "{lastDay", {}, true},
      {"a list", "[20820,4]", {}, true},
      {"a day as text", R"({"lastDay":"20820","streak":4})", {}, true},
      {"a streak as a fraction", R"({"lastDay":20820,"streak":1.5})", {}, true},
      {"no streak", R"({"lastDay":20820})", {}, true},
      {"a streak of none", R"({"lastDay":20820,"streak":0})", {}, true},
      {"a day beyond 64 bits", R"({"lastDay":18446744073709551615,"streak":1})", {}, true},
      {"tomorrow", R"({"lastDay":20822,"streak":1})", {}, true},
  };
  for (const Case& c : cases) {
    const DailyStreakRead read = ParseDailyStreak(c.text, kToday);
    EXPECT_EQ(read.streak, c.streak) << c.name;
    EXPECT_EQ(read.warning.has_value(), c.warned) << c.name;
    if (read.warning) {
      EXPECT_TRUE(read.warning->starts_with("the stored daily streak is set aside: "))
          << *read.warning;
    }
  }
  EXPECT_EQ(*ParseDailyStreak(R"({"lastDay":20822,"streak":1})", kToday).warning,
            "the stored daily streak is set aside: its last day lies in the future");
}

TEST(DailyStreakTest, SolvedDaysMakeARunThatAMissedDayBreaks) {
  struct Case {
    const char* name;
    DailyStreak before;
    DailyStreak after;  // today solved
    int shown_before;   // the run as it stands today, before solving
  };
  // A last day of yesterday adds one (3 becomes 4), today changes nothing, and an older day starts
  // again at 1. Before solving, yesterday's run still counts as 3, while one two days old shows 0.
  const Case cases[] = {
      {"the first day", {}, {kToday, 1}, 0},
      {"after yesterday", {kToday - 1, 3}, {kToday, 4}, 3},
      {"solved again today", {kToday, 4}, {kToday, 4}, 4},
      {"after a missed day", {kToday - 2, 9}, {kToday, 1}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SolveDay(c.before, kToday), c.after) << c.name;
    EXPECT_EQ(CurrentStreak(c.before, kToday), c.shown_before) << c.name;
    // What is stored reads back the same.
    const DailyStreak after = SolveDay(c.before, kToday);
    EXPECT_EQ(ParseDailyStreak(SerializeDailyStreak(after), kToday).streak, after) << c.name;
  }
  EXPECT_EQ(SerializeDailyStreak({kToday, 2}), R"({"lastDay":20821,"streak":2})");
  // An empty streak is written as empty text, which reads back without a warning.
  EXPECT_EQ(SerializeDailyStreak({}), "");
}

}  // namespace
}  // namespace slidelab
