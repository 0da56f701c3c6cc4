#pragma once

#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The object that the board fitting scales to the screen. It can also follow a Game
// entity's Position, though the game never links it.
class ScreenSizeChangeView : public BaseView, public IView, public IPositionListener {
 public:
  void Link(ecs::Entity& entity) override;
  void OnPosition(GameEntity& entity, Float2 value) override;
};

}  // namespace slidelab
