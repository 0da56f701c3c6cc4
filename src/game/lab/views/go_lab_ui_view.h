#pragma once

#include "engine/ui.h"
#include "game/frame/views/view.h"

namespace slidelab {

// The lab's interface: the tips-shop and back buttons, linked to the scene entity.
class GoLabUiView : public MenuUiView {
 public:
  // Each may be left unset in the scene.
  engine::Button* btnSetting = nullptr;
  engine::Button* btnBack = nullptr;

  void Link(ecs::Entity& entity) override;
  // Opens the tips shop, not the settings.
  void ShowSettings();
  void BackToMenu();
};

}  // namespace slidelab
