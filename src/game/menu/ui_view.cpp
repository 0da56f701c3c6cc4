/*
 * Ties the menu to its entity and lets its buttons ask for the level book or the lab scene.
 */
#include "game/menu/ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void UiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  AddClickHandler(btnPlay, &UiView::StartPlay);
}

void UiView::StartPlay() {
  ReplaceLinkedScene(SceneType::LEVEL);
}

void UiView::OpenGoLab() {
  ReplaceLinkedScene(SceneType::LAB);
}

}  // namespace slidelab
