/*
 * Enters the lab scene and sets up the work of each of its frames. The constructor records LAB as
 * the current scene before it adds the schedule. The schedule puts the reacting systems first, the
 * event groups after them and the clean-up at the end.
 */
#include "game/controllers/go_lab_controller.h"

#include "game/board/views/screen_size_change_system.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/scene/scene_change_system.h"
#include "game/lab/monster_dex_system.h"
#include "game/popups/popup_system.h"
#include "game/presentation/bgm_change_system.h"

namespace slidelab {

GoLabController::GoLabController(Contexts& contexts, engine::Engine& engine)
    : SceneController(contexts) {
  contexts.scene.ReplaceScene(SceneType::LAB);
  _systems.Add<GoLabSystem>(contexts, engine);
}

GoLabSystem::GoLabSystem(Contexts& contexts, engine::Engine& engine) {
  Add<SceneChangeSystem>(contexts, engine);
  Add<BgmChangeSystem>(contexts, engine);
  Add<PopupSystem>(contexts, engine);
  Add<MonsterDexSystem>(contexts, engine);
  Add<ScreenSizeChangeSystem>(contexts, engine);
  Add<GameEventSystems>(contexts);
  Add<SceneEventSystems>(contexts);
  Add<PopupEventSystems>(contexts);
  Add<GoLabEventSystems>(contexts);
  // Clean-up follows the event groups, so a flagged entity still exists while those groups run.
  Add<GameCleanupSystems>(contexts);
  Add<GoLabsCleanupSystem>(contexts);
  Add<SceneCleanupSystem>(contexts, engine);
}

}  // namespace slidelab
