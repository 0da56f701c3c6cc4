/*
 * Runs the choices of the best-move window at the press itself. Retry, the show of the best
 * solution and going on each do their work first and flag the window's entity last. Going on is
 * also what closing does.
 */
#include "game/popups/popup_best_move.h"

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/views/best_solution_show.h"
#include "game/services/ads_manager.h"

namespace slidelab {

void PopupBestMove::Start() {
  PopupView::Start();
  stats.Show(Contexts::sharedInstance(), engine());
  stats.AskStanding(engine(), Contexts::sharedInstance());
  if (btnRetry) btnRetry->onClick.AddListener([this] { retry(); });
  if (btnShowBest) btnShowBest->onClick.AddListener([this] { showBest(); });
}

void PopupBestMove::showBest() {
  // The window's own kind is handed over so that the show can bring this window back afterwards.
  BestSolutionShow::Begin(engine(), Contexts::sharedInstance(),
                          PopupWindowComponent::Window::BEST_MOVE);
  DestroyEntity();
}

void PopupBestMove::retry() {
  ResetBoard();
  DestroyEntity();
}

void PopupBestMove::ResetBoard() {
  // Only the board's own flag: no analytics event and no closing of other windows here.
  if (GameEntity* board = Contexts::sharedInstance().game.boardEntity()) board->isReset(true);
  ShowAvailableAdsGuarded(engine().log());
}

void PopupBestMove::Close() {
  nextLevel();
  DestroyEntity();
}

// Does not remove the window; Close does that after calling it.
void PopupBestMove::nextLevel() {
  GameContextsExtension::PlayOnAfterWin(Contexts::sharedInstance(), engine().log());
  ShowAvailableAdsGuarded(engine().log());
}

}  // namespace slidelab
