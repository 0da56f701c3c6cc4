/*
 * Ties a window's life to its entity. Close does not remove the object itself: it ends by flagging
 * the entity, and the entity's destroyed event comes back through OnDestroyed, which unlinks and
 * destroys the object.
 */
#include "game/popups/popup_view.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void PopupView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  // An entity of another type is still linked, but no destroyed event is subscribed to for it.
  if (auto* popup = dynamic_cast<PopupEntity*>(&entity)) popup->AddPopupDestroyedListener(this);
}

void PopupView::OnDestroyed(PopupEntity&) {
  Destroy();
}

void PopupView::Start() {
  if (!btnClose) throw std::runtime_error(gameObject().name + ": the close button is not set");
  btnClose->onClick.AddListener([this] { Close(); });
  if (!animateTarget) return;
  // Rises into place from below.
  animateTarget->localPosition.y = -kSlideDistance;
  engine().tweens().LocalMoveY(*animateTarget, 0, ConfigConstants::ANIMATION_TIME_POPUP);
}

void PopupView::Close() {
  if (!animateTarget) {
    DestroyEntity();
    return;
  }
  // Leaves upwards; the entity stays alive, and the overlay dark, until the panel is out.
  animateTarget->localPosition.y = 0;
  // The completion uses this, so the tween is linked to the window's object and does not outlast
  // it.
  engine()
      .tweens()
      .LocalMoveY(*animateTarget, kSlideDistance, ConfigConstants::ANIMATION_TIME_POPUP)
      .SetLink(gameObject())
      .OnComplete([this] { DestroyEntity(); });
}

void PopupView::DestroyEntity() {
  EntityLink* link = EntityLink::Of(gameObject());
  if (!link) return;
  auto* popup = dynamic_cast<PopupEntity*>(link->entity());
  // A disabled entity is no longer in use by its context, so it is left untouched.
  if (popup && popup->isEnabled()) popup->isDestroyed(true);
}

void PopupView::OnBeforeDestroy() {
  EntityLink* link = EntityLink::Of(gameObject());
  auto* popup = link ? dynamic_cast<PopupEntity*>(link->entity()) : nullptr;
  if (popup && popup->isEnabled() && popup->hasPopupDestroyedListener()) {
    popup->RemovePopupDestroyedListener(this, true);
  }
}

void PopupView::Destroy() {
  if (EntityLink* link = EntityLink::Of(gameObject())) link->Unlink();
  gameObject().Destroy();
}

}  // namespace slidelab
