#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "levels/generator.h"

namespace levels {

// The day of a time: days since 1970-01-01 (UTC), counting back for earlier times.
std::int64_t DayNumber(std::int64_t unix_seconds);

struct CivilDate {
  std::int64_t year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};
CivilDate DateOfDay(std::int64_t day);
// The day of a date; none for a month or day that does not exist.
std::optional<std::int64_t> DayOfDate(std::int64_t year, int month, int day);

// 0 for Monday .. 6 for Sunday.
int Weekday(std::int64_t day);

// The day's experiment: every player gets the same level, its optimal length rising from
// Monday (4 to 6 moves) to Sunday (10 to 12), its molecule going round the book's.
GeneratorRequest DailyRequest(std::int64_t day);

// "daily-2027-01-03": the day's name in scores and leaderboards.
std::string DailyLevelName(std::int64_t day);

// The endless lab's difficulties, by optimal length.
enum class EndlessBand : std::uint8_t { kEasy, kMedium, kHard };
Band BandOf(EndlessBand band);

}  // namespace levels
