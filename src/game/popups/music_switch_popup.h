#pragma once

#include "engine/ui.h"
#include "game/popups/popup_view.h"

namespace slidelab {

// A window with the music switch. Music and sound effects are switched together: the
// switch writes both of the audio manager's mute settings.
class MusicSwitchPopup : public PopupView {
 public:
  // Set on the template.
  engine::Button* btnToggleMusic = nullptr;
  engine::Image* imgToggleMusic = nullptr;
  engine::TextLabel* txtMusicOn = nullptr;
  engine::TextLabel* txtMusicOff = nullptr;

  bool isMusicOn() const { return _isMusicOn; }

  void SetupButtonMusic();
  void OnButtonMusicClicked();
  // Both settings muted exactly when the music is off.
  void UpdateMusicVolume();
  // The switch image is mirrored while music is on; the label shows the other state.
  void UpdateButtonMusicToggleView();

 protected:
  // Music counts as on unless both settings are stored, then it is on when neither mutes.
  void ReadMusicState();

  bool _isMusicOn = true;
};

}  // namespace slidelab
