#pragma once

#include <memory>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class LevelBookView;

// Builds the level book's entities from the catalogue, opens the book on the first
// experiment with an unsolved level, and fills the two cards whenever the experiment shown
// changes.
class GameLevelBookSystem : public ecs::ReactiveSystem<LevelEntity>, public ecs::IInitializeSystem {
 public:
  GameLevelBookSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;

  void showUncompletedBookAsDefault();
  // The kinds of end cell in the level's Setup grid, each once, in the order C, H, N, O, S.
  // A level without a readable Setup text is an error.
  engine::Result<std::vector<ElementType>> getElementsByLevel(GameLevel level);
  LevelEntity& CreateLevelEntity(ChemicalType exp, GameLevel level,
                                 std::vector<ElementType> elements);
  // The experiment's level entities in catalogue order, each with its completion record
  // attached afresh.
  std::vector<LevelEntity*> GetEntitiesByExperiment(ChemicalType exp);

 protected:
  bool Filter(LevelEntity& entity) override { return entity.hasExperiment(); }
  void Execute(std::vector<LevelEntity*>& entities) override;

 private:
  const std::vector<std::shared_ptr<LevelSavedEntity>>& Progress();

  Contexts& _contexts;
  engine::Engine& _engine;
  LevelBookView* _levelBookView;
};

}  // namespace slidelab
