#pragma once

#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The board's move-count label: "moves/target", e.g. "3/12".
class TextViewScoreStep : public BaseView,
                          public IView,
                          public IScoreListener,
                          public IGameScoreDestroyedListener {
 public:
  engine::TextLabel* textView = nullptr;

  // Only a GameScore entity is followed. Linking writes nothing; the next Score does.
  void Link(ecs::Entity& entity) override;
  void OnScore(GameScoreEntity& entity, int currentMove, int bestMove) override;
  void OnDestroyed(GameScoreEntity& entity) override;

 protected:
  // Takes itself off the entity's listeners, so that an entity outliving the label never
  // calls a label that is gone.
  void OnBeforeDestroy() override;
};

}  // namespace slidelab
