/*
 * Sets up the level book scene. GameLevelController puts the level catalogue and scene type into
 * the contexts, creates the book entity and builds the GameLevelSystem schedule last.
 * GameLevelControllerBehavior supplies the controller from its config pointer.
 */
#include "game/controllers/game_level_controller.h"

#include <stdexcept>

#include "game/board/input_system.h"
#include "game/board/views/screen_size_change_system.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/scene/scene_change_system.h"
#include "game/levelbook/game_level_book_system.h"
#include "game/levelbook/game_level_processed_input_system.h"
#include "game/popups/popup_system.h"
#include "game/presentation/bgm_change_system.h"
#include "game/progress/game_load_level_system.h"

namespace slidelab {

GameLevelController::GameLevelController(Contexts& contexts, engine::Engine& engine,
                                         IGameLevelConfig& levelConfig)
    : SceneController(contexts) {
  // Only the address is handed over, so the catalogue must outlive its use by the systems.
  contexts.config.ReplaceGameLevelConfig(&levelConfig);
  contexts.scene.ReplaceScene(SceneType::LEVEL);
  // The book entity, showing the first experiment until the book finds the right one.
  contexts.level.CreateEntity().AddExperiment(ChemicalType::O2);
  // Unlike the board entity, the book entity is already complete when the systems are constructed,
  // so their constructors can find it.
  _systems.Add<GameLevelSystem>(contexts, engine);
}

GameLevelSystem::GameLevelSystem(Contexts& contexts, engine::Engine& engine) {
  Add<GameLoadLevelSystem>(contexts, engine);
  Add<GameLevelBookSystem>(contexts, engine);
  Add<SceneChangeSystem>(contexts, engine);
  Add<BgmChangeSystem>(contexts, engine);
  Add<InputSystem>(contexts, engine, false);
  // Follows InputSystem directly, so that input can be handled in the frame it arrives in.
  Add<GameLevelProcessedInputSystem>(contexts, engine);
  Add<PopupSystem>(contexts, engine);
  Add<ScreenSizeChangeSystem>(contexts, engine);
  Add<SceneEventSystems>(contexts);
  Add<PopupEventSystems>(contexts);
  Add<InputCleanupSystems>(contexts);
  // The board's GameCleanupSystems group is not part of this schedule, so the screen and popup
  // leftovers have their own systems here, after the event groups.
  Add<DestroyScreenSizeChangeSystem>(contexts);
  Add<DestroyDestroyedPopupSystem>(contexts);
  Add<SceneCleanupSystem>(contexts, engine);
}

std::unique_ptr<SceneController> GameLevelControllerBehavior::CreateController(Contexts& contexts) {
  // Thrown before the dereference below, so an unset catalogue is reported by name.
  if (!levelConfig) throw std::runtime_error("GameLevelControllerBehavior needs its levelConfig");
  return std::make_unique<GameLevelController>(contexts, engine(), *levelConfig);
}

}  // namespace slidelab
