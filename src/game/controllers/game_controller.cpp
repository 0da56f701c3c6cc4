/*
 * Sets up the board scene and keeps the screen awake while it runs. The behaviour checks its two
 * configuration assets and builds the controller, which seeds the contexts, adds the schedule and
 * only then gives the board entity its board. Within the schedule, input and game rules come
 * first, views and popups follow, and event and cleanup systems close the frame. The order of the
 * Add calls is therefore part of the behaviour.
 */
#include "game/controllers/game_controller.h"

#include <stdexcept>

#include "game/board/board_system.h"
#include "game/board/board_winning_system.h"
#include "game/board/input_system.h"
#include "game/board/make_level_system.h"
#include "game/board/onboarding/onboarding_system.h"
#include "game/board/process_input_system.h"
#include "game/board/score_system.h"
#include "game/board/undo_system.h"
#include "game/board/views/add_view_system.h"
#include "game/board/views/board_cleanup_system.h"
#include "game/board/views/board_screen_alignment_system.h"
#include "game/board/views/hint_mark_system.h"
#include "game/board/views/screen_size_change_system.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/events/event_systems.h"
#include "game/frame/scene/scene_change_system.h"
#include "game/popups/popup_manager_systems.h"
#include "game/presentation/bgm_change_system.h"
#include "game/progress/game_load_level_system.h"
#include "game/progress/game_save_level_system.h"
#include "game/services/firebase_event_track_system.h"
#include "game/services/firebase_score_system.h"

namespace slidelab {

GameController::GameController(Contexts& contexts, engine::Engine& engine, IGameConfig& gameConfig,
                               IGameLevelConfig& levelConfig)
    : SceneController(contexts) {
  // The context keeps a bare pointer to each configuration, so both objects must outlive their use
  // there.
  contexts.config.ReplaceGameConfig(&gameConfig);
  contexts.config.ReplaceGameLevelConfig(&levelConfig);
  contexts.scene.ReplaceScene(SceneType::GAME);
  // Both the current and the best count restart at zero, so nothing from an earlier board carries
  // over.
  contexts.gameScore.ReplaceScore(0, 0);
  _systems.Add<GameSystems>(contexts, engine);
  // The level chosen in the level book, or the configured first level.
  GameEntity* board = contexts.game.levelEntity();
  // An entity that already holds a level is reused, so level, board and status sit together on one
  // entity.
  if (!board) {
    board = &contexts.game.CreateEntity();
    board->AddLevel(gameConfig.GameLevel());
  }
  // Added after the schedule exists, so that the board is built in the first frame.
  board->AddBoard(gameConfig.BoardSize());
  board->AddBoardStatus(BoardStatus::State::STARTED);
}

GameSystems::GameSystems(Contexts& contexts, engine::Engine& engine) {
  Add<GameLoadLevelSystem>(contexts, engine);
  Add<MakeLevelSystem>(contexts, engine);
  Add<InputSystem>(contexts, engine, true);
  Add<ProcessInputSystem>(contexts);
  Add<UndoSystem>(contexts);
  Add<ScoreSystem>(contexts, engine);
  Add<BoardWinningSystem>(contexts, engine);
  Add<SceneChangeSystem>(contexts, engine);
  Add<BgmChangeSystem>(contexts, engine);
  Add<OnBoardingSystem>(contexts, engine);
  Add<BoardSystem>(contexts, engine);
  Add<BoardScreenAlignmentSystem>(contexts, engine);
  Add<BoardCleanupSystem>(contexts);
  // Stands before GameCleanupSystems, which destroys the TileMoved and TileUndone entities that
  // trigger it.
  Add<HintMarkSystem>(contexts, engine);
  Add<AddViewSystem>(contexts, engine);
  Add<PopupManagerSystems>(contexts, engine);
  // Runs after BoardScreenAlignmentSystem, so a size change noticed here comes too late for the
  // same frame's fitting.
  Add<ScreenSizeChangeSystem>(contexts, engine);
  Add<FirebaseScoreSystem>(contexts, engine);
  Add<GameSaveLevelSystem>(contexts, engine);
  Add<FirebaseEventTrackSystem>(contexts, engine);
  // The event systems precede the cleanup, so that listeners hear of flagged and one-frame
  // entities before these are destroyed.
  Add<GameEventSystems>(contexts);
  Add<SceneEventSystems>(contexts);
  Add<PopupEventSystems>(contexts);
  Add<GameScoreEventSystems>(contexts);
  Add<GameSaveDestroyedEventSystem>(contexts.gameSave);
  Add<InputCleanupSystems>(contexts);
  Add<GameCleanupSystems>(contexts);
  Add<SceneCleanupSystem>(contexts, engine);
}

std::unique_ptr<SceneController> GameControllerBehaviour::CreateController(Contexts& contexts) {
  // Both pointers start null and are dereferenced below, so either one missing stops the scene
  // with an exception.
  if (!gameConfig || !levelConfig) {
    throw std::runtime_error("GameControllerBehaviour needs its gameConfig and levelConfig");
  }
  return std::make_unique<GameController>(contexts, engine(), *gameConfig, *levelConfig);
}

void GameControllerBehaviour::Start() {
  ControllerBehaviour::Start();
  engine().screen().SetSleepTimeout(engine::Screen::NeverSleep);
}

void GameControllerBehaviour::OnDestroy() {
  // The timeout belongs to the screen, not to this scene; without this it would stay awake
  // afterwards. It returns to the system's setting, not to whatever was set before Start.
  engine().screen().SetSleepTimeout(engine::Screen::SystemSetting);
}

}  // namespace slidelab
