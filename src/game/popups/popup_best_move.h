#pragma once

#include "game/popups/popup_view.h"
#include "game/popups/result_stats.h"

namespace slidelab {

// The best-move window (solved above the target): retry the level or go on. Both act at
// the press and remove the window without a slide.
class PopupBestMove : public PopupView {
 public:
  // Set on the template.
  engine::Button* btnRetry = nullptr;
  // Shows the level's best solution on the board, then this window again.
  engine::Button* btnShowBest = nullptr;
  ResultStats stats;

  // Resets the board, then flags the entity.
  void retry();
  void ResetBoard();
  void nextLevel();
  // Starts the show of the best solution, then flags the entity.
  void showBest();
  // Also the close button's: the next level, then the entity is flagged.
  void Close() override;

 protected:
  void Start() override;
};

}  // namespace slidelab
