#pragma once

#include <string_view>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Merges each win into saved progress and writes the whole list to the preference store.
// A level's record keeps its lowest move count; isBestMoved follows that count.
class GameSaveLevelSystem : public ecs::ReactiveSystem<GameSaveEntity> {
 public:
  static constexpr std::string_view GAME_SAVED = "pref_game_save";

  GameSaveLevelSystem(Contexts& contexts, engine::Engine& engine);

 protected:
  bool Filter(GameSaveEntity& entity) override {
    return entity.hasLevelOverrideSave() && !entity.hasLevelSaved();
  }
  void Execute(std::vector<GameSaveEntity*>& entities) override;

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
};

}  // namespace slidelab
