#include "game/popups/popup_game_setting.h"

namespace slidelab::Features::Popup {

void PopupGameSetting::Start() {
  MusicSwitchPopup::Start();
  ReadMusicState();
  SetupButtonMusic();
  SetupButtonRate();
  SetupButtonFeedback();
}

void PopupGameSetting::SetupButtonRate() {
  // The platform's rate prompt comes here.
}

void PopupGameSetting::SetupButtonFeedback() {
  // The feedback widget (StomtManager on the object tagged "StomtPopup") comes here.
}

}  // namespace slidelab::Features::Popup
