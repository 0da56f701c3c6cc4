#pragma once

#include "engine/ui.h"
#include "game/popups/music_switch_popup.h"

namespace slidelab::Features::Popup {

// The level book's settings window: the music switch, the language, rating and feedback.
class PopupGameSetting : public MusicSwitchPopup {
 public:
  // Set on the template.
  engine::Button* btnLanguage = nullptr;
  engine::Button* btnRateGame = nullptr;
  engine::Button* btnFeedback = nullptr;

  // Shows the next language: the book is built again in it.
  void SetupButtonLanguage();
  void SetupButtonRate();
  void SetupButtonFeedback();

 protected:
  void Start() override;
};

}  // namespace slidelab::Features::Popup
