#pragma once

#include <memory>

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// At the main menu's start: checks the backend's prerequisites and, when they are there,
// signs the player in anonymously and keeps the user id in the game configuration.
class CheckFirebaseCompatibleSystem : public ecs::IInitializeSystem {
 public:
  CheckFirebaseCompatibleSystem(Contexts& contexts, engine::Engine& engine);
  ~CheckFirebaseCompatibleSystem() override;

  void Initialize() override;
  void authenticateFirebase();

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  // The backend answers in a later frame; by then the scene and this system may be gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace slidelab
