#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/popups/popup_view.h"

namespace slidelab {

// The tips window: marks the next move of an optimal solution from the board as it stands on
// the board and says how many moves are left, or says that the level is solved or cannot be
// solved from here. The search runs once, when the window opens; the board cannot change
// while a window is open, and the mark stays after the window closes until it does.
class PopupTipsBuy : public PopupView {
 public:
  struct Move {
    CellPair from;
    CellPair to;
  };
  struct Hint {
    std::string text;
    // The move to mark on the board; none when there is nothing to do or no hint.
    std::optional<Move> move = std::nullopt;
  };

  // Set on the template: the label that shows the hint.
  engine::TextLabel* textHint = nullptr;

  // The window's hint for the board in the Game context. A fault (a level file that cannot
  // be read, a board the solver cannot take) is logged as an error and explained in the text.
  static Hint HintFor(Contexts& contexts, engine::Engine& engine);

 protected:
  void Start() override;
};

}  // namespace slidelab
