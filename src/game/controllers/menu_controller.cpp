/*
 * Starts the main menu and lays out the work of its frames. The behaviour checks its configuration
 * asset and builds the controller, which puts configuration and scene into the contexts before it
 * adds the schedule. The schedule runs from reacting systems through event groups to clean-up.
 */
#include "game/controllers/menu_controller.h"

#include <stdexcept>

#include "game/board/views/screen_size_change_system.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/scene/scene_change_system.h"
#include "game/popups/popup_manager_systems.h"
#include "game/presentation/bgm_change_system.h"
#include "game/services/check_firebase_compatible_system.h"
#include "game/services/firebase_event_track_system.h"

namespace slidelab {

MenuController::MenuController(Contexts& contexts, engine::Engine& engine, IGameConfig& gameConfig)
    : SceneController(contexts) {
  // The component holds a bare pointer, so the configuration object must outlive every use of it
  // through the contexts.
  contexts.config.ReplaceGameConfig(&gameConfig);
  contexts.scene.ReplaceScene(SceneType::MENU);
  _systems.Add<MenuSystem>(contexts, engine);
}

MenuSystem::MenuSystem(Contexts& contexts, engine::Engine& engine) {
  Add<CheckFirebaseCompatibleSystem>(contexts, engine);
  Add<SceneChangeSystem>(contexts, engine);
  Add<BgmChangeSystem>(contexts, engine);
  Add<PopupManagerSystems>(contexts, engine);
  Add<ScreenSizeChangeSystem>(contexts, engine);
  Add<FirebaseEventTrackSystem>(contexts, engine);
  Add<SceneEventSystems>(contexts);
  Add<PopupEventSystems>(contexts);
  // The scene request goes before flagged pop-ups here.
  Add<SceneCleanupSystem>(contexts, engine);
  Add<DestroyDestroyedPopupSystem>(contexts);
}

std::unique_ptr<SceneController> MenuControllerBehavior::CreateController(Contexts& contexts) {
  // The pointer is null until something assigns it, and the dereference below would be undefined
  // behaviour on null.
  if (!gameConfig) throw std::runtime_error("MenuControllerBehavior needs its gameConfig");
  return std::make_unique<MenuController>(contexts, engine(), *gameConfig);
}

}  // namespace slidelab
