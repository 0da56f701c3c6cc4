#pragma once

#include <cstddef>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/popups/popup_view.h"

namespace slidelab {

// The tips window: names the next move of an optimal solution from the board as it stands,
// or says that the level is solved or cannot be solved from here. The search runs once, when
// the window opens; the board cannot change while a window is open.
class PopupTipsBuy : public PopupView {
 public:
  // Set on the template: the label that shows the hint.
  engine::TextLabel* textHint = nullptr;

  // The window's text for the board in the Game context. A fault (a level file that cannot
  // be read, a board the solver cannot take) is logged as an error and explained in the text.
  static std::string HintText(Contexts& contexts, engine::Engine& engine);

 protected:
  void Start() override;
};

}  // namespace slidelab
