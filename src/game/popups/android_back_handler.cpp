#include "game/popups/android_back_handler.h"

#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

void AndroidBackHandler::Update() {
  if (!engine().input().GetKeyDown(engine::Key::Back)) return;
  PopupContext& popup = Contexts::sharedInstance().popup;
  // Flagged pop-ups count too: a window still sliding out blocks a new alert.
  if (popup.count() != 0) return;
  popup.CreateEntity().AddPopupWindow(PopupWindowComponent::Window::ALERT_QUIT);
}

}  // namespace slidelab
