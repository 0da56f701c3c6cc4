#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/frame/views/view.h"

namespace slidelab {

// The main menu's view: play opens the level book; the lab button is bound in the scene
// data to OpenGoLab.
class UiView : public MenuUiView {
 public:
  // Set in the scene data.
  std::vector<engine::SceneObject*> menu;
  engine::Button* btnPlay = nullptr;
  engine::Button* btnGoLabs = nullptr;

  void Link(ecs::Entity& entity) override;
  void StartPlay();
  void OpenGoLab();
};

// Markers for the scene data; no logic reads them.
class MainMenuViewType : public engine::Behaviour {};
class GameViewType : public engine::Behaviour {};

}  // namespace slidelab
