#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/frame/views/view.h"
#include "levels/daily.h"

namespace slidelab {

// The main menu's view: play opens the level book, the daily button today's experiment; the
// lab and endless buttons are bound in the scene data.
class UiView : public MenuUiView {
 public:
  // Set in the scene data.
  std::vector<engine::SceneObject*> menu;
  engine::Button* btnPlay = nullptr;
  engine::Button* btnGoLabs = nullptr;
  engine::Button* btnDaily = nullptr;
  engine::Button* btnEndless = nullptr;

  void Link(ecs::Entity& entity) override;
  void StartPlay();
  void OpenGoLab();
  // Today's experiment (UTC), made for the board.
  void StartDaily();
  // The endless lab at one of its three difficulties.
  void StartEndless(levels::EndlessBand band);
};

// Markers for the scene data; no logic reads them.
class MainMenuViewType : public engine::Behaviour {};
class GameViewType : public engine::Behaviour {};

}  // namespace slidelab
