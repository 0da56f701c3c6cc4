/*
 * Wires the level book's settings and back buttons when the view is linked; settings open as a
 * popup entity, while StartPlay and BackToMenu replace the linked scene.
 */
#include "game/levelbook/views/game_level_ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void GameLevelUiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  AddClickHandler(btnSetting, &GameLevelUiView::ShowSettings);
  AddClickHandler(btnBack, &GameLevelUiView::BackToMenu);
}

void GameLevelUiView::StartPlay() {
  ReplaceLinkedScene(SceneType::GAME);
}

void GameLevelUiView::ShowSettings() {
  // Only creates the popup entity; the scene stays as it is.
  Contexts::sharedInstance().popup.CreateEntity().AddPopupWindow(
      PopupWindowComponent::Window::SETTINGS);
}

void GameLevelUiView::BackToMenu() {
  ReplaceLinkedScene(SceneType::MENU);
}

}  // namespace slidelab
