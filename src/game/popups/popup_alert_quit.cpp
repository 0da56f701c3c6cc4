/*
 * Adds a quit button to the common pop-up behaviour; a template without that button is accepted.
 */
#include "game/popups/popup_alert_quit.h"

#include "engine/engine.h"

namespace slidelab::Features::Popup {

void PopupAlertQuit::Start() {
  PopupView::Start();
  if (btnQuit) btnQuit->onClick.AddListener([this] { QuitApplication(); });
}

void PopupAlertQuit::QuitApplication() {
  engine().Quit();
}

}  // namespace slidelab::Features::Popup
