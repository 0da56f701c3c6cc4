/*
 * Fills the labels of a result window in two independent steps. Show reads the win from the
 * contexts and the loaded save and writes the figures at once, while AskStanding sends a request
 * whose answer fills the standing line later, or never. Both test for a made level before a
 * built-in one, and both tell the day's experiment from other made levels by whether its day is
 * set.
 */
#include "game/popups/result_stats.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/progress/daily_win.h"
#include "game/progress/game_save_contexts_extension.h"
#include "game/services/firebase_score_system.h"
#include "levels/daily.h"

namespace slidelab {
namespace {

void SetFigure(engine::TextLabel* label, const char* nameKey, int value) {
  if (!label) return;
  engine::Engine& engine = label->engine();
  label->text = engine.localization().Lookup(nameKey, engine.log()) + "\n" + std::to_string(value);
}

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. The placeholder must not be empty, since an empty one matches
// at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void ResultStats::Show(Contexts& contexts, engine::Engine& engine) const {
  const bool scored = contexts.gameScore.hasScore();
  const int moves = scored ? contexts.gameScore.score().currentMove : 0;
  const int target = scored ? contexts.gameScore.score().bestMove : 0;
  // Zero stands for no count yet, so the first saved record is taken as it is and later ones can
  // only lower it. A win in 12 moves shows 9 beside a saved 9, and 12 beside a saved 15.
  int best = scored ? moves : 0;
  // The saved count may already hold this win, or an older, lower one.
  if (contexts.game.hasLevel()) {
    const GameLevel level = GameContextsExtension::CurrentLevel(contexts.game);
    if (GameSaveEntity* saved = GameSaveContextsExtension::GetGameLoaded(contexts.gameSave)) {
      for (const auto& record : saved->levelSaved().value) {
        if (record && record->level == level && record->move > 0) {
          best = best > 0 ? std::min(best, record->move) : record->move;
        }
      }
    }
  }
  SetFigure(txtMoves, "result/moves", moves);
  // A made level's target is the optimum the solver proved; the day's shows its streak.
  if (contexts.game.hasGenerated()) {
    const auto day = contexts.game.generated().day;
    SetFigure(txtTarget, "result/optimum", target);
    if (day) {
      SetFigure(txtBest, "result/streak", CurrentStreak(LoadDailyStreak(engine, *day), *day));
    } else {
      // A made level that is not the day's shows this win's own count, whatever the search of the
      // save gave.
      SetFigure(txtBest, "result/best", moves);
    }
    return;
  }
  SetFigure(txtTarget, "result/target", target);
  SetFigure(txtBest, "result/best", best);
}

std::string StandingLine(const std::string& phrase, const engine::LeaderboardStanding& standing) {
  const std::int64_t players = std::max<std::int64_t>(standing.players, 1);
  // Adding half the divisor before the integer division rounds to nearest: 2 of 3 players gives
  // (400 + 3) / 6 = 67. The floor of one player above keeps the divisor from being zero, and the
  // clamp keeps the result within 0 to 100.
  const std::int64_t percent =
      (std::clamp<std::int64_t>(standing.playersMore, 0, players) * 200 + players) / (2 * players);
  std::string line = phrase;
  ReplaceAll(line, "{0}", std::to_string(standing.moves));
  ReplaceAll(line, "{1}", std::to_string(percent));
  return line;
}

void ResultStats::AskStanding(engine::Engine& engine, Contexts& contexts) {
  engine::Leaderboards* boards = engine.services().backend().leaderboards();
  if (!txtStanding || !boards) return;
  std::string name;
  if (contexts.game.hasGenerated()) {
    // Of the made levels only the day's is everyone's, and so has a board.
    const auto day = contexts.game.generated().day;
    if (!day) return;
    name = levels::DailyLevelName(*day);
  } else if (contexts.game.hasLevel()) {
    name = GameLevelEnumName(GameContextsExtension::CurrentLevel(contexts.game));
  } else {
    return;
  }
  try {
    // The answer may come after the window has gone, so the callback shares the flag and tests it
    // before it touches the label. The phrase is looked up now and captured as text, which leaves
    // the callback no need of the engine.
    boards->StandingAsync(name,
                          [alive = alive_.flag(), label = txtStanding,
                           phrase = engine.localization().Lookup(kStandingPhrase, engine.log())](
                              std::optional<engine::LeaderboardStanding> standing) {
                            if (*alive && standing) label->text = StandingLine(phrase, *standing);
                          });
  } catch (const std::exception& e) {
    engine.log().Error(std::string("leaderboard: ") + e.what());
  }
}

}  // namespace slidelab
