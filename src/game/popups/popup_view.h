#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The base of every pop-up window: linked to its Popup entity by the pop-up system, slides
// its panel in on its first frame and out on Close, then flags the entity; destroys its
// object when told the entity is destroyed.
class PopupView : public BaseView, public IView, public IPopupDestroyedListener {
 public:
  // How far the panel slides, in its parent's units.
  static constexpr float kSlideDistance = 600.0f;

  // Set on the template. The close button is required; without a panel the window opens
  // and closes at once.
  engine::Button* btnClose = nullptr;
  engine::SceneObject* animateTarget = nullptr;

  void Link(ecs::Entity& entity) final;
  void OnDestroyed(PopupEntity& entity) final;

  // Slides the panel out, then flags the entity.
  virtual void Close();
  // Flags the linked Popup entity destroyed; nothing when unlinked.
  virtual void DestroyEntity();
  // Unlinks and destroys the window's object.
  virtual void Destroy();

  // A window that goes while its entity stays (a scene load) takes itself off the entity's
  // listeners, so that flagging the entity later tells no dead window.
  void OnBeforeDestroy() override;

 protected:
  // Wires the close button (failing without one, before a derived window wires its own
  // buttons), then slides the panel in. Overrides run this first.
  void Start() override;
};

}  // namespace slidelab
