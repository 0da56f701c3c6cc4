#pragma once

#include <memory>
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

 protected:
  void OnBeforeDestroy() override { *_alive = false; }

 private:
  void ReplaceScene(SceneType type);

  // The buttons may outlive this view; their handlers check it first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Markers for the scene data; no logic reads them.
class MainMenuViewType : public engine::Behaviour {};
class GameViewType : public engine::Behaviour {};

}  // namespace slidelab
