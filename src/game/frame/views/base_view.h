#pragma once

#include "engine/behaviour.h"
#include "game/frame/views/entity_link.h"

namespace slidelab {

// The base of every view of the game. When its object is destroyed (by the view, a scene
// load or otherwise) it first calls OnBeforeDestroy, then drops the object's entity link.
class BaseView : public engine::Behaviour {
 public:
  virtual void OnBeforeDestroy() {}

 protected:
  void OnDestroy() override {
    OnBeforeDestroy();
    if (EntityLink* link = EntityLink::Of(gameObject())) link->Unlink();
  }
};

}  // namespace slidelab
