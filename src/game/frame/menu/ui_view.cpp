/*
 * Turns the menu's play and lab actions into a replaced Scene on the linked scene entity. With no
 * link, or a link to another kind of entity, the request is dropped without an error.
 */
#include "game/frame/menu/ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void UiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  if (btnPlay) {
    btnPlay->onClick.AddListener([this, alive = _alive] {
      if (*alive) StartPlay();
    });
  }
}

void UiView::StartPlay() {
  ReplaceScene(SceneType::LEVEL);
}

void UiView::OpenGoLab() {
  ReplaceScene(SceneType::LAB);
}

void UiView::ReplaceScene(SceneType type) {
  EntityLink* link = EntityLink::Of(gameObject());
  auto* scene = link ? dynamic_cast<SceneEntity*>(link->entity()) : nullptr;
  if (scene) scene->ReplaceScene(type);
}

}  // namespace slidelab
