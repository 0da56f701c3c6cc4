/*
 * Moves one card by tweens on mainObj and fills its header and rows from level entities. The rows
 * are existing children of containerRows that are shown or hidden, so Reset has to come before a
 * new set of levels is bound.
 */
#include "game/levelbook/views/paper_card_view.h"

#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "game/levelbook/chemical_names.h"
#include "game/levelbook/string_constants.h"
#include "game/levelbook/views/level_card_row_view.h"

namespace slidelab {

void PaperCardView::SetRotation(engine::Vec3 eulerAngle, float duration) {
  engine().tweens().LocalRotate(*mainObj, eulerAngle, duration).SetLink(gameObject());
}

void PaperCardView::SetRotationAndResetToZero(float rotate, float duration,
                                              std::function<void()> callback) {
  const engine::Vec3 angles = mainObj->localEulerAngles;
  auto& tweens = engine().tweens();
  // The turn starts from the present angle: a card at 350 turned by -20 heads for 330, further the
  // way it already leans.
  tweens.LocalRotate(*mainObj, {angles.x, angles.y, angles.z + rotate}, duration)
      .SetLink(gameObject());
  // A tween of no length, delayed by the turn's duration, sets the card upright. The callback
  // hangs on this one, so it runs after the reset and not after the turn.
  tweens.LocalRotate(*mainObj, {0, 0, 0}, 0)
      .SetDelay(duration)
      .SetLink(gameObject())
      .OnComplete(std::move(callback));
}

void PaperCardView::FadeInCardAfterDelay(float delay) {
  engine().tweens().Delay(delay, [this] { _overlayBlocksInput = false; }).SetLink(gameObject());
}

void PaperCardView::Reset() {
  for (engine::SceneObject* row : containerRows->children()) row->SetActive(false);
}

void PaperCardView::BindLevelData(LevelEntity& level) {
  const ChemicalType experiment = level.experiment().value;
  auto& e = engine();
  tvExperimentName->text = e.localization().Lookup(StringConstants::EXPERIMENT, e.log()) + " " +
                           std::to_string(static_cast<int>(experiment));
  tvChemicalName->text = ChemicalNames::ToChemicalName(e, experiment);
  tvChemicalShortDescription->text = ChemicalNames::ToChemicalDescription(e, experiment);
}

void PaperCardView::BindLevelRowData(int index, LevelEntity& level) {
  engine::SceneObject* row = containerRows->GetChild(index);
  auto* view = row ? row->GetComponent<LevelCardRowView>() : nullptr;
  // The template fixes how many rows there are; a level beyond them is an error, not a new row.
  if (!view) {
    throw std::out_of_range("The card has no row " + std::to_string(index + 1) + " for level " +
                            std::to_string(ToInt(level.gameLevelElement().value)));
  }
  row->SetActive(true);
  LevelCompletionState state = LevelCompletionState::NEW;
  // A saved component with an empty list still counts as NEW. Otherwise the first entry alone
  // decides between BEST and COMPLETE.
  if (level.hasLevelSaved() && !level.levelSaved().value.empty()) {
    state = level.levelSaved().value.front()->isBestMoved ? LevelCompletionState::BEST
                                                          : LevelCompletionState::COMPLETE;
  }
  const GameLevelElementComponent& element = level.gameLevelElement();
  view->BindData(element.elementTypes, element.value, index, state);
}

}  // namespace slidelab
