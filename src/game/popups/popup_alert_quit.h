#pragma once

#include "engine/ui.h"
#include "game/popups/popup_view.h"

namespace slidelab::Features::Popup {

// Asks whether to leave the game; the close button keeps playing.
class PopupAlertQuit : public PopupView {
 public:
  // Set on the template.
  engine::Button* btnQuit = nullptr;

  void QuitApplication();

 protected:
  void Start() override;
};

}  // namespace slidelab::Features::Popup
