#pragma once

// The component records of every context: plain data, no behaviour. A record without
// fields is a flag.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ecs/declare.h"
#include "game/frame/contexts/config.h"
#include "game/frame/contexts/enums.h"
#include "game/frame/contexts/types.h"
#include "levels/generator.h"

namespace slidelab {

class IView;
template <class TEntity>
class IDestroyedListener;
class GameEntity;
class GameSaveEntity;
class GameScoreEntity;
class GoLabEntity;
class PopupEntity;
class EventTrackerEntity;
class SceneEntity;
class LevelEntity;
class IAnyItemSelectListener;
class IAnySceneListener;
class IGlobalPositionListener;
class IMonsterCardListener;
class IPopupWindowListener;
class IPositionListener;
class IRotationListener;
class IScoreListener;
class IScreenSizeChangeListener;
class ITileListener;

using IGameDestroyedListener = IDestroyedListener<GameEntity>;
using IGameSaveDestroyedListener = IDestroyedListener<GameSaveEntity>;
using IGameScoreDestroyedListener = IDestroyedListener<GameScoreEntity>;
using IGoLabDestroyedListener = IDestroyedListener<GoLabEntity>;
using IPopupDestroyedListener = IDestroyedListener<PopupEntity>;
using IEventTrackerDestroyedListener = IDestroyedListener<EventTrackerEntity>;

// ---- records shared by several contexts ----
struct DestroyedComponent {};

// One solved level: its lowest move count and whether that count met the target.
struct LevelSavedEntity {
  int move = 0;
  GameLevel level = GameLevel::LEVEL_1_1;
  bool isBestMoved = false;
};

// The hand-over of one win to saving and online scores.
struct OverrideSaveEntity {
  // Carries no verdict on the target; that flag exists only in LevelSavedEntity.
  int move = 0;
  GameLevel level = GameLevel::LEVEL_1_1;
};

// The records are shared: the level book's one-record lists hold the same objects as
// the progress list.
struct LevelSavedComponent {
  // Copying this component copies pointers, not records. A change made to a record through one
  // list therefore shows in every list that holds it, and the record lives until the last of them
  // lets go.
  std::vector<std::shared_ptr<LevelSavedEntity>> value;
};

// ---- Game ----
struct AssetComponent {
  std::string value;
};
struct AssignParentComponent {
  std::string value;
  Float3 position;
};
struct BoardComponent {
  CellPair value;
};
struct BoardStatus {
  enum class State : std::int32_t { STARTED = 0, PLAYING = 1, COMPLETED = 2 };
  State state = State::STARTED;
};
struct GlobalPositionComponent {
  Float3 value;
};
struct InteractiveComponent {};
// A made level, played instead of the book's: the day's experiment, with its day, or one of
// the endless lab's.
struct GeneratedComponent {
  levels::GeneratedLevel level;
  std::optional<std::int64_t> day;  // none in the endless lab
};
struct LevelComponent {
  // GameLevel has no member with the value 0, so a zeroed field would name no level; the default
  // must be spelled out. ChemicalType fields start at O2 in the same way.
  GameLevel value = GameLevel::LEVEL_1_1;
};
// A level to make, a share of it each frame, before the board is built.
struct MakeLevelComponent {
  levels::GeneratorRequest request;
  std::optional<std::int64_t> day;
};
struct MovableComponent {};
struct ObstacleComponent {
  int value = 0;
};
struct PieceComponent {};
struct PlayerComponent {
  int type = 0;
};
struct PlayerEndComponent {
  int type = 0;
};
struct PlayerStateComponent {
  enum class State : std::int32_t { IDLE = 0, BUSY = 1, DEFAULT = 2 };
  // A fresh record is DEFAULT, which is neither IDLE nor BUSY, so a test for IDLE fails until the
  // state is set.
  State state = State::DEFAULT;
};
struct PositionComponent {
  Float2 value;
};
struct ResetComponent {};
struct ScreenSizeChangeComponent {
  CellPair value;
  Float2 size;
};
struct TileComponent {
  CellPair value;
};
struct TileMovedComponent {
  CellPair value;
};
// A move taken back: the cell its character returns to. Lives for one frame, as TileMoved.
struct TileUndoneComponent {
  CellPair value;
};
// On the board entity while the last move is asked to be taken back.
struct UndoComponent {};
// One counted move of the board: the character that now stands on `to` came from `from`.
struct UndoStep {
  CellPair from;
  CellPair to;
  bool operator==(const UndoStep&) const = default;
};
// On the board entity: the counted moves since it was built, oldest first.
struct UndoHistoryComponent {
  std::vector<UndoStep> value;
};
// On a character whose latest slide takes a move back; its view plays it quicker.
struct UndoSlideComponent {};
struct ViewComponent {
  // Null until set, and not owning: dropping the record does not delete the view.
  IView* value = nullptr;
};
using GameDestroyedListenerComponent = ecs::ListenerComponent<IGameDestroyedListener>;
using GlobalPositionListenerComponent = ecs::ListenerComponent<IGlobalPositionListener>;
using PositionListenerComponent = ecs::ListenerComponent<IPositionListener>;
using ScreenSizeChangeListenerComponent = ecs::ListenerComponent<IScreenSizeChangeListener>;
using TileListenerComponent = ecs::ListenerComponent<ITileListener>;

// ---- GameSave ----
struct LevelOverrideSaveComponent {
  OverrideSaveEntity value;
};
using GameSaveDestroyedListenerComponent = ecs::ListenerComponent<IGameSaveDestroyedListener>;

// ---- GameScore ----
struct ScoreComponent {
  // IScoreListener::OnScore takes these two counts in the same order. Both are int, so a mix-up
  // would compile unnoticed.
  int currentMove = 0;
  int bestMove = 0;
};
using GameScoreDestroyedListenerComponent = ecs::ListenerComponent<IGameScoreDestroyedListener>;
using ScoreListenerComponent = ecs::ListenerComponent<IScoreListener>;

// ---- GoLab ----
struct ItemSelectComponent {
  int selected = 0;
};
// The fields stand in the parameter order of OnMonsterCard, which has to change along with them. A
// default card is neither locked nor completed, so a locked card must be marked as such when it is
// made.
struct MonsterCardComponent {
  bool locked = false;
  int numOfDex = 0;
  std::string name;
  ChemicalType chemicalType = ChemicalType::O2;
  bool completed = false;
};
using AnyItemSelectListenerComponent = ecs::ListenerComponent<IAnyItemSelectListener>;
using GoLabDestroyedListenerComponent = ecs::ListenerComponent<IGoLabDestroyedListener>;
using MonsterCardListenerComponent = ecs::ListenerComponent<IMonsterCardListener>;

// ---- Input ----
struct InputComponent {
  CellPair value;
  Float2 point;
  // Defaults to DOWN, so an input record for a move or a release has to set its action.
  InputAction action = InputAction::DOWN;
};

// ---- Level ----
struct ExperimentComponent {
  ChemicalType value = ChemicalType::O2;
};
struct GameLevelElementComponent {
  GameLevel value = GameLevel::LEVEL_1_1;
  // Keeps its order and allows the same element more than once; it is empty until filled.
  std::vector<ElementType> elementTypes;
};
struct RotationComponent {
  Float2 value;
};
using RotationListenerComponent = ecs::ListenerComponent<IRotationListener>;

// ---- Config ----
struct GameConfigComponent {
  // IGameConfig is abstract and cannot be held by value, hence the pointer. It is null until a
  // controller seeds it, and the component does not own the object.
  IGameConfig* value = nullptr;
};
struct GameLevelConfigComponent {
  IGameLevelConfig* value = nullptr;
};

// ---- Popup ----
struct PopupWindowComponent {
  enum class Window : std::int32_t {
    LEVEL_COMPLETE = 0,
    SETTINGS = 1,
    PAUSE = 2,
    ALERT = 3,
    NEW_ITEM = 4,
    BUY_TIPS = 5,
    USE_TIPS = 6,
    BEST_MOVE = 7,
    ALERT_QUIT = 8,
  };
  // The default is a real window, not a "none" value: a record made without choosing one requests
  // LEVEL_COMPLETE.
  Window value = Window::LEVEL_COMPLETE;
};
using PopupDestroyedListenerComponent = ecs::ListenerComponent<IPopupDestroyedListener>;
using PopupWindowListenerComponent = ecs::ListenerComponent<IPopupWindowListener>;

// ---- Scene ----
struct NewSceneComponent {
  std::string sceneName;
  int sceneIndex = 0;
};
struct SceneComponent {
  SceneType sceneType = SceneType::MENU;
};
using AnySceneListenerComponent = ecs::ListenerComponent<IAnySceneListener>;

// ---- EventTracker ----
struct FirebaseEventComponent {
  std::string key;
};
using EventTrackerDestroyedListenerComponent =
    ecs::ListenerComponent<IEventTrackerDestroyedListener>;

}  // namespace slidelab
