#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class LevelBookView;

// Turns the touches over the level book into card tilts and releases. A touch that begins
// on a button never moves the card.
class GameLevelProcessedInputSystem : public ecs::ReactiveSystem<InputEntity> {
 public:
  // Degrees of tilt per world unit of horizontal travel.
  static constexpr float POINTER_MULTIPLIER = 6;

  GameLevelProcessedInputSystem(Contexts& contexts, engine::Engine& engine);

  // Whether the world point lies on the book's rectangle, edges included.
  bool isClicked(Float2 inputPoint) const;

  bool hasMoved = false;
  bool isHoverOnButton = false;
  Float2 lastPosition;

 protected:
  bool Filter(InputEntity& entity) override { return entity.hasInput(); }
  void Execute(std::vector<InputEntity*>& entities) override;

 private:
  bool IsPointerOverControl(Float2 inputPoint) const;

  engine::Engine& _engine;
  LevelBookView* _levelBookView;
};

}  // namespace slidelab
