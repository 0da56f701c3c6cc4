#pragma once

#include <array>
#include <string_view>

#include "engine/animator.h"
#include "game/popups/popup_view.h"
#include "game/popups/result_stats.h"

namespace slidelab {

// The level-complete window: the next level or a retry, begun once the window has slid
// out and is destroyed, then an ad is offered.
class PopupGameResult : public PopupView {
 public:
  // The chemistry animation states, by element C, H, N, O, S.
  static constexpr std::array<std::string_view, 5> kChemicalStates{
      "UiAnimationElementC", "UiAnimationElementH", "UiAnimationElementN", "UiAnimationElementO",
      "UiAnimationElementS"};

  // Set on the template.
  engine::Button* btnContinue = nullptr;
  engine::Button* btnTryAgain = nullptr;
  // Shows the level's best solution on the board, then this window again.
  engine::Button* btnShowBest = nullptr;
  ResultStats stats;
  engine::Animator* animatorChemical = nullptr;
  // Whether closing restarts the level instead of going on; the close button goes on.
  bool resetGame = false;
  // Whether closing shows the best solution instead of going on or back.
  bool showBest = false;

  void randomChemical();
  void Destroy() override;

 protected:
  void Start() override;
};

}  // namespace slidelab
