/*
 * Registers the label with a GameScore entity, rewrites its text when a score is reported and
 * withdraws the registration before the label is destroyed.
 */
#include "game/board/text_view_score_step.h"

#include <string>

#include "engine/scene_object.h"

namespace slidelab {

void TextViewScoreStep::Link(ecs::Entity& entity) {
  auto* score = dynamic_cast<GameScoreEntity*>(&entity);
  if (!score) return;
  score->AddScoreListener(this);
  score->AddGameScoreDestroyedListener(this);
  EntityLink::Link(gameObject(), entity);
}

void TextViewScoreStep::OnScore(GameScoreEntity&, int currentMove, int bestMove) {
  if (textView) textView->text = std::to_string(currentMove) + "/" + std::to_string(bestMove);
}

void TextViewScoreStep::OnDestroyed(GameScoreEntity&) {
  gameObject().Destroy();
}

void TextViewScoreStep::OnBeforeDestroy() {
  // The label keeps no pointer to the entity, so the link is its way back; a label that was never
  // linked has nothing to withdraw.
  EntityLink* link = EntityLink::Of(gameObject());
  auto* score = link ? dynamic_cast<GameScoreEntity*>(link->entity()) : nullptr;
  if (!score || !score->isEnabled()) return;
  if (score->hasScoreListener()) score->RemoveScoreListener(this, true);
  if (score->hasGameScoreDestroyedListener()) score->RemoveGameScoreDestroyedListener(this, true);
}

}  // namespace slidelab
