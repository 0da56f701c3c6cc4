#include "game/levelbook/views/game_level_ui_view.h"

#include "game/frame/views/entity_link.h"

namespace slidelab {

void GameLevelUiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  auto wire = [this](engine::Button* button, void (GameLevelUiView::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([this, handler, alive = _alive] {
      if (*alive) (this->*handler)();
    });
  };
  wire(btnSetting, &GameLevelUiView::ShowSettings);
  wire(btnBack, &GameLevelUiView::BackToMenu);
}

void GameLevelUiView::StartPlay() {
  ChangeScene(SceneType::GAME);
}

void GameLevelUiView::ShowSettings() {
  Contexts::sharedInstance().popup.CreateEntity().AddPopupWindow(
      PopupWindowComponent::Window::SETTINGS);
}

void GameLevelUiView::BackToMenu() {
  ChangeScene(SceneType::MENU);
}

void GameLevelUiView::ChangeScene(SceneType type) {
  EntityLink* link = EntityLink::Of(gameObject());
  auto* scene = link ? dynamic_cast<SceneEntity*>(link->entity()) : nullptr;
  if (scene) {
    scene->ReplaceScene(type);
  } else {
    Contexts::sharedInstance().scene.ReplaceScene(type);
  }
}

}  // namespace slidelab
