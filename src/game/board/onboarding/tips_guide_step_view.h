#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "game/frame/contexts/types.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The on-screen guide of an onboarding level: shows one step at a time and moves on
// when a slide ends on the cell a step asks for.
class TipsGuideStepView : public BaseView {
 public:
  // Set on the template: the steps in order, and for step k the cell that finishes it.
  std::vector<engine::SceneObject*> steps;
  std::vector<CellPair> matchesInTile;
  int currentStep = 0;

  void OnTileMoved(CellPair value);
  // A move taken back: the step shown before the latest slide shows again.
  void OnTileUndone();
  // For a control on the template; the game never calls it.
  void NextStep();
  // Shows the current step alone; a step beyond the last hides them all.
  void refreshSteps();

 private:
  // The step shown before each slide heard, latest last.
  std::vector<int> _stepsBefore;
};

}  // namespace slidelab
