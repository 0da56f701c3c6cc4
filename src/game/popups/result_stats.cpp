#include "game/popups/result_stats.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/progress/game_save_contexts_extension.h"

namespace slidelab {
namespace {

void SetFigure(engine::TextLabel* label, const char* nameKey, int value) {
  if (!label) return;
  engine::Engine& engine = label->engine();
  label->text = engine.localization().Lookup(nameKey, engine.log()) + "\n" + std::to_string(value);
}

}  // namespace

void ResultStats::Show(Contexts& contexts) const {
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
  SetFigure(txtMoves, "result/moves", moves);
  SetFigure(txtTarget, "result/target", target);
  SetFigure(txtBest, "result/best", best);
}

}  // namespace slidelab
