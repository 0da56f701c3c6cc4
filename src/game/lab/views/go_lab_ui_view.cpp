#include "game/lab/views/go_lab_ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void GoLabUiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  auto wire = [this](engine::Button* button, void (GoLabUiView::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([this, handler, alive = _alive] {
      if (*alive) (this->*handler)();
    });
  };
  wire(btnSetting, &GoLabUiView::ShowSettings);
  wire(btnBack, &GoLabUiView::BackToMenu);
}

void GoLabUiView::ShowSettings() {
  Contexts::sharedInstance().popup.CreateEntity().AddPopupWindow(
      PopupWindowComponent::Window::BUY_TIPS);
}

void GoLabUiView::BackToMenu() {
  EntityLink* link = EntityLink::Of(gameObject());
  auto* scene = link ? dynamic_cast<SceneEntity*>(link->entity()) : nullptr;
  if (scene) {
    scene->ReplaceScene(SceneType::MENU);
  } else {
    Contexts::sharedInstance().scene.ReplaceScene(SceneType::MENU);
  }
}

}  // namespace slidelab
