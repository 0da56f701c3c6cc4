/*
 * Lets the player choose how to go on after a finished level, and acts on the choice late. The
 * buttons only record it in two flags and close the window; the work is done when the window is
 * destroyed. With neither flag set, closing goes on to the next level.
 */
#include "game/popups/popup_game_result.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/views/best_solution_show.h"
#include "game/services/ads_manager.h"

namespace slidelab {

void PopupGameResult::Start() {
  PopupView::Start();
  stats.Show(Contexts::sharedInstance(), engine());
  stats.AskStanding(engine(), Contexts::sharedInstance());
  if (btnContinue) {
    btnContinue->onClick.AddListener([this] {
      resetGame = false;
      Close();
    });
  }
  if (btnTryAgain) {
    btnTryAgain->onClick.AddListener([this] {
      resetGame = true;
      Close();
    });
  }
  if (btnShowBest) {
    btnShowBest->onClick.AddListener([this] {
      showBest = true;
      Close();
    });
  }
  randomChemical();
  // After the day's experiment the way on is the menu.
  Contexts& contexts = Contexts::sharedInstance();
  // An endless level is generated too but carries no day, so its button keeps the usual label.
  if (btnContinue && contexts.game.hasGenerated() && contexts.game.generated().day) {
    if (auto* label = btnContinue->gameObject().GetComponentInChildren<engine::TextLabel>()) {
      label->text = engine().localization().Lookup("result/menu", engine().log());
    }
  }
}

void PopupGameResult::randomChemical() {
  const int r = engine().random().Range(0, static_cast<int>(kChemicalStates.size()));
  if (animatorChemical) animatorChemical->Play(kChemicalStates[static_cast<std::size_t>(r)]);
}

void PopupGameResult::Destroy() {
  // Taken before the base class destroys the view, because the steps below still need the engine.
  engine::Engine& engine = this->engine();
  PopupView::Destroy();
  Contexts& contexts = Contexts::sharedInstance();
  // Checked first, so it wins over a retry, and it returns before the ad.
  if (showBest) {
    BestSolutionShow::Begin(engine, contexts, PopupWindowComponent::Window::LEVEL_COMPLETE);
    return;
  }
  if (contexts.game.boardEntity()) {
    if (resetGame) {
      GameContextsExtension::ResetCurrentLevel(contexts);
    } else {
      GameContextsExtension::PlayOnAfterWin(contexts, engine.log());
    }
  }
  ShowAvailableAdsGuarded(engine.log());
}

}  // namespace slidelab
