#pragma once

#include "engine/ui.h"
#include "game/frame/views/view.h"

namespace slidelab {

// The level book's interface: the settings and back buttons, linked to the scene entity.
class GameLevelUiView : public MenuUiView {
 public:
  // Each may be left unset in the scene.
  engine::Button* btnSetting = nullptr;
  engine::Button* btnBack = nullptr;

  void Link(ecs::Entity& entity) override;
  // Not wired by Link; for controls of the scene.
  void StartPlay();
  void ShowSettings();
  void BackToMenu();
};

}  // namespace slidelab
