/*
 * Checks the calendar and the requests behind the daily levels: seconds become a day number, and
 * the day number gives the name, weekday, date, band and seed. The first tests pin the calendar
 * arithmetic to known dates. The later ones build on it to check a week's bands and to make levels
 * for clocks at the ends of the 64-bit range.
 */
#include "levels/daily.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace levels {
namespace {

TEST(DailyTest, DatesWeekdaysAndNames) {
  struct Case {
    std::int64_t unix_seconds;
    const char* name;
    int weekday;  // 0 Monday
  };
  // Days round down, not towards zero: second -1 falls on day -1, a Wednesday, while 0 and 86399
  // both fall on day 0, a Thursday.
  const Case cases[] = {
      {0, "daily-1970-01-01", 3},          {86399, "daily-1970-01-01", 3},
      {-1, "daily-1969-12-31", 2},         {951782400, "daily-2000-02-29", 1},
      {1798934400, "daily-2027-01-03", 6}, {1798848000, "daily-2027-01-02", 5},
      {4102444800, "daily-2100-01-01", 4},
  };
  for (const Case& c : cases) {
    const std::int64_t day = DayNumber(c.unix_seconds);
    EXPECT_EQ(DailyLevelName(day), c.name) << c.unix_seconds;
    EXPECT_EQ(Weekday(day), c.weekday) << c.name;
  }
}

TEST(DailyTest, DatesGiveTheirDaysAndImpossibleOnesNone) {
  EXPECT_EQ(DayOfDate(1970, 1, 1), 0);
  EXPECT_EQ(DayOfDate(2027, 1, 4), 20822);
  EXPECT_EQ(DayOfDate(2000, 2, 29), 11016);
  // -1 is a real day, so it cannot double as the mark of an impossible date.
  EXPECT_EQ(DayOfDate(1969, 12, 31), -1);
  for (const auto& [y, m, d] : {std::tuple{2027, 2, 29}, std::tuple{2027, 4, 31},
                                std::tuple{2027, 13, 1}, std::tuple{2027, 0, 10}}) {
    EXPECT_FALSE(DayOfDate(y, m, d)) << y << "-" << m << "-" << d;
  }
  for (std::int64_t day = -800000; day < 800000; day += 997) {
    const CivilDate date = DateOfDay(day);
    ASSERT_EQ(DayOfDate(date.year, date.month, date.day), day);
  }
}

TEST(DailyTest, DifficultyRisesFromMondayToSunday) {
  const std::int64_t monday = DayNumber(1798416000);  // 2026-12-28
  ASSERT_EQ(Weekday(monday), 0);
  int previous = 0;
  // The minimum must rise strictly from 4 on Monday to 10 on Sunday, so it grows by exactly one a
  // day.
  for (int k = 0; k < 7; ++k) {
    const Band band = DailyRequest(monday + k).band;
    EXPECT_GT(band.min_moves, previous) << "day " << k;
    previous = band.min_moves;
  }
  EXPECT_EQ(DailyRequest(monday).band, (Band{4, 6}));
  EXPECT_EQ(DailyRequest(monday + 6).band, (Band{10, 12}));
  EXPECT_NE(DailyRequest(monday).seed, DailyRequest(monday + 7).seed);
}

TEST(DailyTest, AClockFarInThePastOrFutureStillGivesALevel) {
  for (const std::int64_t seconds :
       {std::numeric_limits<std::int64_t>::min(), std::int64_t{-62167219200} /* year 0 */,
        std::int64_t{253402300800} /* year 10000 */, std::numeric_limits<std::int64_t>::max()}) {
    const std::int64_t day = DayNumber(seconds);
    const GeneratorRequest request = DailyRequest(day);
    // In C++ the remainder of a negative number is not positive, so days before 1970 could
    // otherwise give a negative index here.
    EXPECT_GE(request.molecule, 0) << seconds;
    EXPECT_GE(Weekday(day), 0) << seconds;
    const CivilDate date = DateOfDay(day);
    EXPECT_TRUE(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31) << seconds;
    const auto level = GenerateLevel(request);
    EXPECT_TRUE(level) << seconds << ": " << level.error();
  }
  EXPECT_EQ(DailyLevelName(DayNumber(253402300800)), "daily-10000-01-01");
}

}  // namespace
}  // namespace levels
