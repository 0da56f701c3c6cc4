/*
 * Fills the pop-up feature with its one system, PopupSystem, which makes the windows.
 */
#include "game/popups/popup_manager_systems.h"

#include "game/popups/popup_system.h"

namespace slidelab {

PopupManagerSystems::PopupManagerSystems(Contexts& contexts, engine::Engine& engine) {
  Add<PopupSystem>(contexts, engine);
}

}  // namespace slidelab
