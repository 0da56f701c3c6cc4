#pragma once

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// The figures both result windows show under their title: the moves of this win, the
// level's target and the lowest count the player has reached on it, this win included; for a
// made level its proven optimum and, on the day's experiment, the streak of days.
struct ResultStats {
  // Set on the template; any may be missing.
  engine::TextLabel* txtMoves = nullptr;
  engine::TextLabel* txtTarget = nullptr;
  engine::TextLabel* txtBest = nullptr;

  void Show(Contexts& contexts, engine::Engine& engine) const;
};

}  // namespace slidelab
