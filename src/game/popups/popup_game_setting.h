#pragma once

#include "engine/ui.h"
#include "game/popups/music_switch_popup.h"

namespace slidelab::Features::Popup {

// The level book's settings window: the music switch, rating and feedback.
class PopupGameSetting : public MusicSwitchPopup {
 public:
  // Set on the template.
  engine::Button* btnRateGame = nullptr;
  engine::Button* btnFeedback = nullptr;

  void SetupButtonRate();
  void SetupButtonFeedback();

 protected:
  void Start() override;
};

}  // namespace slidelab::Features::Popup
