#pragma once

#include "engine/behaviour.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// A board decoration that stands against the bottom of the visible area. The screen
// fitting links it to a one-frame entity whose Position carries half the visible height;
// the view places itself from it and drops the link when the entity goes.
// Not a BaseView: the object stays in the scene, unlinked, when the entity goes.
class OverlayView : public engine::Behaviour, public IView, public IGameDestroyedListener {
 public:
  void Link(ecs::Entity& entity) final;
  void OnDestroyed(GameEntity& entity) override;
  virtual void Destroy();
};

}  // namespace slidelab
