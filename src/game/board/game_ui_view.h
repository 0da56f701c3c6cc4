#pragma once

#include "engine/ui.h"
#include "game/frame/views/view.h"

namespace slidelab {

// The board scene's interface: tips, reset and pause buttons, linked to the scene entity.
class GameUiView : public MenuUiView {
 public:
  // Each may be left unset in the scene.
  engine::Button* btnMenu = nullptr;
  engine::Button* btnReset = nullptr;
  engine::Button* btnNext = nullptr;
  engine::Button* btnUndo = nullptr;

  // btnMenu opens the tips shop, btnReset resets the board, btnNext opens the pause window,
  // btnUndo takes the last move back.
  void Link(ecs::Entity& entity) override;

  void showTips();
  void showSettings();
  // Resets the board, then offers an ad; a failing ad never stops the reset.
  void ResetBoard();
  void UndoMove();
  // Not wired by Link; for controls of the scene.
  void NextLevel();
  void BackToMenu();
};

}  // namespace slidelab
