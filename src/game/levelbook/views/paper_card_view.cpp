/*
 * Fills one card of the level book, turns it, and keeps its layout in step with the screen. Rows
 * are hidden together and shown one by one as levels are bound, while the header comes from a
 * level's experiment. Binding sets no sizes: the update compares the card's size, scale and screen
 * height with those last laid out, and places every box again when one differs.
 */
#include "game/levelbook/views/paper_card_view.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "game/levelbook/chemical_names.h"
#include "game/levelbook/string_constants.h"
#include "game/levelbook/views/level_book_view.h"
#include "game/levelbook/views/level_card_row_view.h"
#include "game/levelbook/views/paper_card_layout.h"

namespace slidelab {

void PaperCardView::SetRotation(engine::Vec3 eulerAngle, float duration) {
  engine().tweens().LocalRotate(*mainObj, eulerAngle, duration).SetLink(gameObject());
}

void PaperCardView::SetRotationAndResetToZero(float rotate, float duration,
                                              std::function<void()> callback) {
  // The angles are read once, at the call, so a card at z 10 turned by 90 heads for 100. The
  // second tween takes no time and waits out the first, so the callback comes after the reset to
  // zero.
  const engine::Vec3 angles = mainObj->localEulerAngles;
  auto& tweens = engine().tweens();
  tweens.LocalRotate(*mainObj, {angles.x, angles.y, angles.z + rotate}, duration)
      .SetLink(gameObject());
  tweens.LocalRotate(*mainObj, {0, 0, 0}, 0)
      .SetDelay(duration)
      .SetLink(gameObject())
      .OnComplete(std::move(callback));
}

void PaperCardView::FadeInCardAfterDelay(float delay) {
  engine().tweens().Delay(delay, [this] { _overlayBlocksInput = false; }).SetLink(gameObject());
}

// Binding a row only ever shows it, so rows left from a longer list of levels stay visible unless
// they are hidden here first.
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

void PaperCardView::Update() {
  Relayout();
}

void PaperCardView::Relayout() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  // The three header texts are required for any layout; the ruled lines and the rows are optional
  // further down.
  if (!rect || !tvExperimentName || !tvChemicalName || !tvChemicalShortDescription) return;
  // The card takes the book's size, which the screen's shape sets; it hangs from the book's
  // top, its pivot where the book puts it.
  if (const auto* book = gameObject().parent()
                             ? gameObject().parent()->GetComponent<engine::RectTransform>()
                             : nullptr) {
    const engine::Vec2 size = book->size();
    if (size.y > 0) {
      rect->sizeDelta = size;
      // Puts the card's top at the book's zero height when the card stands at CARD_POSITION_Y.
      // With a position of -400 and a height of 1000, the pivot is 0.6, which leaves 400 units
      // above it.
      rect->pivot.y = 1 + LevelBookView::CARD_POSITION_Y / size.y;
    }
  }
  const engine::Vec2 size = rect->size();
  if (size.y <= 0) return;
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const float dx = corners[1].x - corners[0].x, dy = corners[1].y - corners[0].y;
  // The length of a side edge, not its vertical extent, gives the scale, so a tilted card is not
  // taken for a smaller one: an edge of (300, 400) on a card 1000 units high gives 0.5.
  const LaidFor now{std::sqrt(dx * dx + dy * dy) / size.y,
                    static_cast<float>(engine().screen().height()), size};
  // A scale of zero is not remembered, so the next frame tries again.
  if (now == _laidFor || now.pixelsPerUnit <= 0) return;
  _laidFor = now;

  if (_names.empty()) {
    for (int type = 1; type <= static_cast<int>(ChemicalType::C2H6O); ++type) {
      _names.push_back(ChemicalNames::ToChemicalName(engine(), static_cast<ChemicalType>(type)));
      _descriptions.push_back(
          ChemicalNames::ToChemicalDescription(engine(), static_cast<ChemicalType>(type)));
    }
  }
  const PaperCardLayout layout =
      LayPaperCard(size, now.pixelsPerUnit, now.screenHeight, {_names, _descriptions});
  // Boxes hang from the card's top edge.
  auto put = [](engine::SceneObject& object, const PaperCardLayout::Box& box) {
    auto* r = object.GetComponent<engine::RectTransform>();
    if (!r) return;
    r->anchorMin = r->anchorMax = {0.5f, 1};
    r->pivot = {0.5f, 1};
    r->sizeDelta = {box.width, box.height};
    // The layout measures downwards from the top edge while y grows upwards, hence the minus: a
    // top of 76 becomes -76.
    object.localPosition = {box.x, -box.top, 0};
  };
  auto place = [&put](engine::TextLabel& label, const PaperCardLayout::Text& text) {
    put(label.gameObject(), text.box);
    label.fontSize = text.fontSize;
  };
  place(*tvExperimentName, layout.experiment);
  place(*tvChemicalName, layout.name);
  place(*tvChemicalShortDescription, layout.description);
  if (paperLines) put(*paperLines, layout.lines);
  if (containerRows) {
    put(*containerRows, layout.rows);
    int index = 0;
    for (engine::SceneObject* row : containerRows->children()) {
      // The index counts every child, even one without a row view, so it agrees with the child
      // index used when a level is bound.
      if (auto* view = row->GetComponent<LevelCardRowView>()) view->FitHeight(layout, index);
      ++index;
    }
  }
}

void PaperCardView::BindLevelRowData(int index, LevelEntity& level) {
  engine::SceneObject* row = containerRows->GetChild(index);
  auto* view = row ? row->GetComponent<LevelCardRowView>() : nullptr;
  if (!view) {
    throw std::out_of_range("The card has no row " + std::to_string(index + 1) + " for level " +
                            std::to_string(ToInt(level.gameLevelElement().value)));
  }
  row->SetActive(true);
  LevelCompletionState state = LevelCompletionState::NEW;
  // A level with no save, or with an empty list of saves, stays NEW; otherwise the first save
  // alone decides between BEST and COMPLETE.
  if (level.hasLevelSaved() && !level.levelSaved().value.empty()) {
    state = level.levelSaved().value.front()->isBestMoved ? LevelCompletionState::BEST
                                                          : LevelCompletionState::COMPLETE;
  }
  const GameLevelElementComponent& element = level.gameLevelElement();
  view->BindData(element.elementTypes, element.value, index, state);
}

}  // namespace slidelab
