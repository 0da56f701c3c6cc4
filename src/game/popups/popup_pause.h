#pragma once

#include "engine/ui.h"
#include "game/popups/music_switch_popup.h"

namespace slidelab {

// The board's pause window: the level's name, the music switch, feedback and the way back
// to the menu.
class PopupPause : public MusicSwitchPopup {
 public:
  // Set on the template.
  engine::Button* btnMenu = nullptr;
  engine::TextLabel* txtTaskName = nullptr;
  engine::Button* btnFeedback = nullptr;

  void setupTaskName();
  void SetupButtonFeedback();
  // Removes the window at once and asks for the main menu.
  void backToMenu();

 protected:
  void Start() override;
};

}  // namespace slidelab
