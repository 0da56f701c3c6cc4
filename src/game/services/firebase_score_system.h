#pragma once

#include <string>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Writes each win's move count online at "scores" / user id / level name, while the
// remote switch "realtime_db_enabled" holds "true" and a user id is known. The hand-over
// entity is left to the saved-progress system that follows.
class FirebaseScoreSystem : public ecs::ReactiveSystem<GameSaveEntity>,
                            public ecs::IInitializeSystem {
 public:
  FirebaseScoreSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;
  bool Enabled() const;

 protected:
  bool Filter(GameSaveEntity& entity) override {
    return entity.hasLevelOverrideSave() && !entity.hasLevelSaved() && Enabled();
  }
  void Execute(std::vector<GameSaveEntity*>& entities) override;

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  engine::DatabaseReference reference;
};

// The level's name as declared: "LEVEL_1_1" for 101.
std::string GameLevelEnumName(GameLevel level);

}  // namespace slidelab
