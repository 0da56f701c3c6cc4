#pragma once

#include <memory>

#include "ecs/entity_span.h"
#include "game/frame/contexts/config_context.h"
#include "game/frame/contexts/event_tracker_context.h"
#include "game/frame/contexts/game_context.h"
#include "game/frame/contexts/game_save_context.h"
#include "game/frame/contexts/game_score_context.h"
#include "game/frame/contexts/go_lab_context.h"
#include "game/frame/contexts/input_context.h"
#include "game/frame/contexts/level_context.h"
#include "game/frame/contexts/listeners.h"
#include "game/frame/contexts/popup_context.h"
#include "game/frame/contexts/scene_context.h"

namespace slidelab {

// The ten contexts of the game. One instance lives for the whole process and survives
// scene loads.
class Contexts {
 public:
  // The name of the Game context's entity index by cell.
  static constexpr const char* Tile = "Tile";

  static Contexts& sharedInstance();
  // Drops the process-wide instance so that the next access starts afresh. For tests and
  // tools that run several games in one process; no scene object may still be linked.
  static void ResetSharedInstance();

  Contexts();
  Contexts(const Contexts&) = delete;
  Contexts& operator=(const Contexts&) = delete;

  ConfigContext config;
  EventTrackerContext eventTracker;
  GameContext game;
  GameSaveContext gameSave;
  GameScoreContext gameScore;
  GoLabContext goLab;
  InputContext input;
  LevelContext level;
  PopupContext popup;
  SceneContext scene;

 private:
  void InitializeEntityIndices();
};

namespace ContextsExtensions {
// The Game entities whose Tile is the cell; empty when none.
ecs::EntitySpan<GameEntity> GetEntitiesWithTile(GameContext& context, CellPair value);
}  // namespace ContextsExtensions

}  // namespace slidelab
