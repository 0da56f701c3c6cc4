#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/ui.h"
#include "game/frame/views/entity_link.h"

namespace slidelab {

// The base of every view of the game. When its object is destroyed (by the view, a scene
// load or otherwise) it first calls OnBeforeDestroy, then drops the object's entity link.
class BaseView : public engine::Behaviour {
 public:
  virtual void OnBeforeDestroy() {}

 protected:
  void OnDestroy() override {
    *alive_ = false;
    OnBeforeDestroy();
    if (EntityLink* link = EntityLink::Of(gameObject())) link->Unlink();
  }

  // Adds a click handler that calls `handler` on this view; an unset button is skipped.
  // The button may outlive the view, so the handler checks that the view is still there.
  template <class TView>
  void AddClickHandler(engine::Button* button, void (TView::*handler)()) {
    if (!button) return;
    auto* view = static_cast<TView*>(this);
    button->onClick.AddListener([view, handler, alive = alive_] {
      if (*alive) (view->*handler)();
    });
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace slidelab
