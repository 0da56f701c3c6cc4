/*
 * Wires the settings window's buttons on top of the music switch it inherits. Each setup step
 * passes over a button the template does not have, so a window with fewer buttons still starts.
 */
#include "game/popups/popup_game_setting.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/services/stomt_manager.h"
#include "game/text_language.h"

namespace slidelab::Features::Popup {

void PopupGameSetting::Start() {
  MusicSwitchPopup::Start();
  ReadMusicState();
  SetupButtonMusic();
  SetupButtonLanguage();
  SetupButtonRate();
  SetupButtonFeedback();
}

void PopupGameSetting::SetupButtonLanguage() {
  if (!btnLanguage) return;
  btnLanguage->onClick.AddListener([this] { TextLanguage::SwitchToNext(engine()); });
}

void PopupGameSetting::SetupButtonRate() {
  if (!btnRateGame) return;
  btnRateGame->onClick.AddListener([this] { engine().services().ratePrompt().RequestReview(); });
}

void PopupGameSetting::SetupButtonFeedback() {
  if (!btnFeedback) return;
  btnFeedback->onClick.AddListener([this] {
    // The window closes before the widget is looked up, so it goes away even when the lookup fails
    // and throws.
    Close();
    StomtManager* stomt = StomtManager::OnTaggedObject(engine());
    if (!stomt) throw std::runtime_error("PopupGameSetting: the scene has no feedback widget");
    stomt->ShowPopup();
  });
}

}  // namespace slidelab::Features::Popup
