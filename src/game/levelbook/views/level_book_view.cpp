/*
 * Shows the book with two paper cards that trade places instead of being made anew. setRotation
 * tilts the front card, and doComplete then either returns it upright or flings it. After a fling,
 * SwappingCard exchanges the roles of the two cards before it moves the level context on to the
 * next experiment.
 */
#include "game/levelbook/views/level_book_view.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "game/frame/config_constants.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "game/levelbook/views/paper_card_view.h"

namespace slidelab {

void LevelBookView::SetUpCards() {
  if (paperCardView) return;
  // The card behind first, so that the front card, added second, is drawn on top.
  nextPaperCardView = MakeCard();
  paperCardView = MakeCard();
  NameCards();
}

void LevelBookView::NameCards() {
  // Names by role, so that a path always reaches the card in front.
  paperCardView->gameObject().name = FRONT_CARD_NAME;
  nextPaperCardView->gameObject().name = BACK_CARD_NAME;
}

PaperCardView* LevelBookView::MakeCard() {
  auto instance = engine().resources().Instantiate(CARD_TEMPLATE, &gameObject());
  if (!instance) throw std::runtime_error(instance.error());
  engine::SceneObject& card = **instance;
  card.localScale = {1, 1, 1};
  card.localPosition = {0, CARD_POSITION_Y, 0};
  auto* view = card.GetComponent<PaperCardView>();
  if (!view) throw std::runtime_error(std::string(CARD_TEMPLATE) + " has no PaperCardView");
  return view;
}

float LevelBookView::FrontCardAngle() const {
  // The stored angle may be 350, which one step turns into -10, so that the sign tells which way
  // the card leans.
  float z = paperCardView->paperCard().localEulerAngles.z;
  while (z > 180) z -= 360;
  while (z <= -180) z += 360;
  return z;
}

void LevelBookView::setRotation(float rotation) {
  const engine::Vec3 angles = paperCardView->paperCard().localEulerAngles;
  paperCardView->SetRotation({angles.x, angles.y, angles.z + rotation}, TILT_SECONDS);
}

void LevelBookView::doComplete(float multiplier) {
  const float z = FrontCardAngle();
  // A tilt still running would keep turning the card against the return or fling started below.
  engine().tweens().KillTweensOf(paperCardView->paperCard());
  float rotate = 0;
  // With multiplier 2, a card at -10 degrees turns by -20 more; at 1 degree it returns upright.
  if (multiplier >= FLING_MULTIPLIER && z > FLING_MIN_ANGLE) {
    rotate = FLING_ANGLE;
  } else if (multiplier >= FLING_MULTIPLIER && z < -FLING_MIN_ANGLE) {
    rotate = -FLING_ANGLE;
  } else {
    paperCardView->SetRotation({0, 0, 0}, RETURN_SECONDS);
    return;
  }
  paperCardView->SetRotationAndResetToZero(rotate, FLING_SECONDS, [this] { SwappingCard(); });
  const std::int64_t frame = engine().time().frameCount();
  if (frame != _lastFlingFrame) {
    engine().audio().PlaySound(ConfigConstants::SFX_BOOK_SWIPE, 1.0f);
  }
  _lastFlingFrame = frame;
}

void LevelBookView::SwappingCard() {
  std::swap(paperCardView, nextPaperCardView);
  engine::SceneObject& front = paperCardView->gameObject();
  engine::SceneObject& back = nextPaperCardView->gameObject();
  // Both indexes are read before either is set, since moving one sibling can shift the other. With
  // the old front at 1 and the old back at 0, the new front gets 1.
  const int frontIndex = front.GetSiblingIndex();
  const int backIndex = back.GetSiblingIndex();
  front.SetSiblingIndex(backIndex);
  back.SetSiblingIndex(frontIndex);
  NameCards();
  UpdateToNextLevel();
}

void LevelBookView::UpdateToNextLevel() {
  GameLevelContextsExtension::setNextExperimentAsCurrent(Contexts::sharedInstance().level);
}

void LevelBookView::AddLevel(const std::vector<LevelEntity*>& entities) {
  SetUpCards();
  Fill(*paperCardView, entities);
}

void LevelBookView::AddNextLevel(const std::vector<LevelEntity*>& entities) {
  SetUpCards();
  Fill(*nextPaperCardView, entities);
}

void LevelBookView::ClearAllLevelsOnNextCard() {
  if (nextPaperCardView) nextPaperCardView->Reset();
}

void LevelBookView::Fill(PaperCardView& card, const std::vector<LevelEntity*>& entities) {
  // Cards are reused, so rows left from a longer list must be hidden first.
  card.Reset();
  if (entities.empty()) {
    throw std::runtime_error("A book card cannot be filled without levels");
  }
  // The header comes from the first level alone, so the list is expected to hold a single
  // experiment.
  card.BindLevelData(*entities.front());
  for (std::size_t i = 0; i < entities.size(); ++i) {
    card.BindLevelRowData(static_cast<int>(i), *entities[i]);
  }
}

}  // namespace slidelab
