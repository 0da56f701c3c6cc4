#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Sends each raised analytics event by name and flags its entity destroyed, sent or not.
class FirebaseEventTrackSystem : public ecs::ReactiveSystem<EventTrackerEntity> {
 public:
  FirebaseEventTrackSystem(Contexts& contexts, engine::Engine& engine);

 protected:
  bool Filter(EventTrackerEntity& entity) override {
    return entity.hasFirebaseEvent() && !entity.isDestroyed();
  }
  void Execute(std::vector<EventTrackerEntity*>& entities) override;

 private:
  [[maybe_unused]] Contexts& _contexts;
  engine::Engine& _engine;
};

}  // namespace slidelab
