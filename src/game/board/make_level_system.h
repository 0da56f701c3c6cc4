#pragma once

#include <memory>
#include <optional>

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "levels/generator.h"
#include "levels/molecules.h"

namespace slidelab {

// Makes the level that MakeLevel asks for, a share of each frame's time so that no frame waits
// for all of it, and hands it to the board as Generated. In the endless lab the next level is
// made meanwhile, while the current one is played.
class MakeLevelSystem : public ecs::IExecuteSystem {
 public:
  MakeLevelSystem(Contexts& contexts, engine::Engine& engine);
  void Execute() override;

  // The request of the endless lab's level after `level`.
  static levels::GeneratorRequest NextEndless(const levels::GeneratedLevel& level);

 private:
  struct Making {
    levels::GeneratorRequest request;
    std::unique_ptr<levels::LevelMaker> maker;
  };
  static bool Same(const levels::GeneratorRequest& a, const levels::GeneratorRequest& b);

  Contexts& _contexts;
  engine::Engine& _engine;
  // The levels of this visit to the lab: none comes twice.
  levels::LevelHistory _made;
  std::optional<Making> _current;
  std::optional<Making> _upcoming;
};

}  // namespace slidelab
