/*
 * Wires the lab's two buttons when the view is linked: one creates a popup entity for the tips
 * window, the other replaces the linked scene with the menu.
 */
#include "game/lab/views/go_lab_ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void GoLabUiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  AddClickHandler(btnSetting, &GoLabUiView::ShowSettings);
  AddClickHandler(btnBack, &GoLabUiView::BackToMenu);
}

void GoLabUiView::ShowSettings() {
  Contexts::sharedInstance().popup.CreateEntity().AddPopupWindow(
      PopupWindowComponent::Window::BUY_TIPS);
}

void GoLabUiView::BackToMenu() {
  ReplaceLinkedScene(SceneType::MENU);
}

}  // namespace slidelab
