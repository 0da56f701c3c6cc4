/*
 * Keeps the shown step paired with the slides: a slide stacks the current index before changing
 * it, and a move taken back pops that index again.
 */
#include "game/board/onboarding/tips_guide_step_view.h"

#include <string>

#include "engine/engine.h"

namespace slidelab {

// The index is stacked even when no entry matches, because an undo pops one entry per slide. A
// slide ending on the cell of entry 1 sets currentStep to 2, whatever step was shown before.
void TipsGuideStepView::OnTileMoved(CellPair value) {
  engine().log().Info("Tile Moved " + std::to_string(value.x) + "," + std::to_string(value.y));
  _stepsBefore.push_back(currentStep);
  // When several entries name the cell, the last one decides.
  for (int k = 0; k < static_cast<int>(matchesInTile.size()); ++k) {
    if (matchesInTile[static_cast<std::size_t>(k)] == value) {
      currentStep = k + 1;
      refreshSteps();
    }
  }
}

void TipsGuideStepView::OnTileUndone() {
  if (_stepsBefore.empty()) return;
  currentStep = _stepsBefore.back();
  _stepsBefore.pop_back();
  refreshSteps();
}

void TipsGuideStepView::NextStep() {
  ++currentStep;
  refreshSteps();
}

void TipsGuideStepView::refreshSteps() {
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (engine::SceneObject* step = steps[static_cast<std::size_t>(i)]) {
      step->SetActive(i == currentStep);
    }
  }
}

}  // namespace slidelab
