/*
 * Keeps one on/off flag and copies it to the button's look and the audio settings. A derived
 * window calls ReadMusicState before SetupButtonMusic, because the latter draws the flag as it
 * stands.
 */
#include "game/popups/music_switch_popup.h"

#include <cmath>

#include "engine/engine.h"

namespace slidelab {

void MusicSwitchPopup::ReadMusicState() {
  const engine::AudioManager& audio = engine().audio();
  const auto music = audio.musicMuted();
  const auto mixer = audio.mixerMuted();
  // If either setting is missing, the flag keeps its value, which starts as true.
  if (music && mixer) _isMusicOn = !*music && !*mixer;
}

void MusicSwitchPopup::SetupButtonMusic() {
  if (btnToggleMusic) btnToggleMusic->onClick.AddListener([this] { OnButtonMusicClicked(); });
  UpdateButtonMusicToggleView();
}

void MusicSwitchPopup::OnButtonMusicClicked() {
  _isMusicOn = !_isMusicOn;
  UpdateButtonMusicToggleView();
  UpdateMusicVolume();
}

void MusicSwitchPopup::UpdateMusicVolume() {
  engine::AudioManager& audio = engine().audio();
  audio.SetMusicMuted(!_isMusicOn);
  audio.SetMixerMuted(!_isMusicOn);
}

void MusicSwitchPopup::UpdateButtonMusicToggleView() {
  if (imgToggleMusic) {
    engine::Vec3& scale = imgToggleMusic->gameObject().localScale;
    // Taking the size without its sign makes repeated calls harmless: 0.8 becomes -0.8 for on,
    // however often it is drawn.
    const float a = std::fabs(scale.x);
    scale.x = _isMusicOn ? -a : a;
  }
  if (txtMusicOn) txtMusicOn->gameObject().SetActive(!_isMusicOn);
  if (txtMusicOff) txtMusicOff->gameObject().SetActive(_isMusicOn);
}

}  // namespace slidelab
