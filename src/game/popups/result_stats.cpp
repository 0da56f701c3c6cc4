#include "game/popups/result_stats.h"

#include <algorithm>
#include <string>

#include "game/board/game_contexts_extension.h"
#include "game/progress/daily_win.h"
#include "game/progress/game_save_contexts_extension.h"

namespace slidelab {
namespace {

void SetFigure(engine::TextLabel* label, const char* name, int value) {
  if (label) label->text = std::string(name) + "\n" + std::to_string(value);
}

}  // namespace

void ResultStats::Show(Contexts& contexts, engine::Engine& engine) const {
  const bool scored = contexts.gameScore.hasScore();
  const int moves = scored ? contexts.gameScore.score().currentMove : 0;
  const int target = scored ? contexts.gameScore.score().bestMove : 0;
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
  SetFigure(txtMoves, "Moves", moves);
  // A made level's target is the optimum the solver proved; the day's shows its streak.
  if (contexts.game.hasGenerated()) {
    const auto day = contexts.game.generated().day;
    SetFigure(txtTarget, engine.localization().Lookup("result/optimum", engine.log()).c_str(),
              target);
    if (day) {
      SetFigure(txtBest, engine.localization().Lookup("result/streak", engine.log()).c_str(),
                CurrentStreak(LoadDailyStreak(engine, *day), *day));
    } else {
      SetFigure(txtBest, "Best", moves);
    }
    return;
  }
  SetFigure(txtTarget, "Target", target);
  SetFigure(txtBest, "Best", best);
}

}  // namespace slidelab
