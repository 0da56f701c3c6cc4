/*
 * Turns clock times into day numbers and dates, and a day number into a generator request and a
 * level name. Nothing here keeps state, so a day gives the same request for the same molecule
 * book. Where a value can be negative, division rounds down, so days before 1970 follow the same
 * formulas as later ones.
 */
#include "levels/daily.h"

#include <cstdio>

#include "levels/molecules.h"

namespace levels {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// C++ division cuts towards zero, so one is taken off when there is a remainder and the signs
// differ: second -1 over 86400 gives day -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  return a - FloorDiv(a, b) * b;
}

}  // namespace

std::int64_t DayNumber(std::int64_t unix_seconds) {
  return FloorDiv(unix_seconds, kSecondsPerDay);
}

// Days to the proleptic Gregorian calendar in whole 400-year eras, so that any day of a
// 64-bit clock has its date.
CivilDate DateOfDay(std::int64_t day) {
  // Counts from 0000-03-01 instead: with years starting in March the leap day comes last and
  // shifts no other month.
  const std::int64_t z = day + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Leap days come out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399; without the last term it would be 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

std::optional<std::int64_t> DayOfDate(std::int64_t year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // Years beyond some millions of millennia would overflow the day count.
  if (year < -1000000000000LL || year > 1000000000000LL) return std::nullopt;
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = month > 2 ? month - 3 : month + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t result = era * 146097 + doe - 719468;
  // Converting back catches days the month lacks: 2027-02-30 comes back as 2027-03-02 and gives
  // none.
  const CivilDate back = DateOfDay(result);
  if (back.year != year || back.month != month || back.day != day) return std::nullopt;
  return result;
}

int Weekday(std::int64_t day) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(FloorMod(day + 3, 7));
}

GeneratorRequest DailyRequest(std::int64_t day) {
  GeneratorRequest request;
  request.seed = static_cast<std::uint64_t>(day);
  const int weekday = Weekday(day);
  request.band = {4 + weekday, 6 + weekday};
  request.molecule =
      static_cast<int>(FloorMod(day, static_cast<std::int64_t>(BookMolecules().size())));
  return request;
}

std::string DailyLevelName(std::int64_t day) {
  const CivilDate date = DateOfDay(day);
  char text[48];
  std::snprintf(text, sizeof text, "daily-%04lld-%02d-%02d", static_cast<long long>(date.year),
                date.month, date.day);
  return text;
}

Band BandOf(EndlessBand band) {
  switch (band) {
    case EndlessBand::kEasy:
      return {4, 6};
    case EndlessBand::kMedium:
      return {7, 9};
    case EndlessBand::kHard:
      return {10, 12};
  }
  // Reached only by a value outside the enum, which gets Band's defaults, 8 to 12.
  return {};
}

}  // namespace levels
