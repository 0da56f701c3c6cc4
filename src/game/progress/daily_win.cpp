/*
 * Reads the stored streak and records a daily win, first in the local preferences and then as a
 * score in the backend database. The streak is written before the checks on game config and user
 * id, so a player without either still keeps it and only the score is skipped.
 */
#include "game/progress/daily_win.h"

#include <string>

#include "levels/daily.h"

namespace slidelab {

DailyStreak LoadDailyStreak(engine::Engine& engine, std::int64_t today) {
  const std::string text = engine.prefs().GetString(DailyStreak::PREFS_DAILY_STREAK);
  const DailyStreakRead read = ParseDailyStreak(text, today);
  if (read.warning) engine.log().Warning(*read.warning);
  return read.streak;
}

void SaveDailyWin(Contexts& contexts, engine::Engine& engine, std::int64_t day, int moves) {
  // A stored text that was set aside loads as an empty streak, so this win starts a run of one and
  // replaces that text.
  const DailyStreak streak = SolveDay(LoadDailyStreak(engine, day), day);
  engine.prefs().SetString(DailyStreak::PREFS_DAILY_STREAK, SerializeDailyStreak(streak));
  engine.log().Info("Daily streak: " + std::to_string(streak.streak));
  if (!contexts.config.hasGameConfig() || !contexts.config.gameConfig().value) return;
  const std::string userId = contexts.config.gameConfig().value->userId();
  if (userId.empty()) return;
  engine.services()
      .backend()
      .database()
      .RootReference()
      .Child("scores")
      .Child(userId)
      .Child(levels::DailyLevelName(day))
      .SetValueAsync(moves);
}

}  // namespace slidelab
