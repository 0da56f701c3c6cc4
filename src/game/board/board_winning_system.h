#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// The win test, once per frame with input: solved when every end cell holds a character of
// its kind. A win is handed to saving and analytics, the board is marked completed and the
// result window is asked for.
class BoardWinningSystem : public ecs::ReactiveSystem<InputEntity> {
 public:
  BoardWinningSystem(Contexts& contexts, engine::Engine& engine);

 protected:
  bool Filter(InputEntity& entity) override;
  void Execute(std::vector<InputEntity*>& entities) override;

 private:
  void doGameSave();
  void doEventTracking();
  void showWinningPopup();

  Contexts& _contexts;
  engine::Engine& _engine;
  ecs::TypedGroup<GameEntity>& _players;
  ecs::TypedGroup<GameEntity>& _playerEnds;
  ecs::TypedGroup<GameEntity>& _allPlayerEnds;
  ecs::TypedGroup<GameEntity>& _pieces;
};

}  // namespace slidelab
