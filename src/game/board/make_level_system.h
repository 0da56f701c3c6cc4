#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "levels/generator.h"
#include "levels/molecules.h"

namespace slidelab {

// Makes the level that MakeLevel asks for and hands it to the board as Generated. Where the
// platform has a level worker the level is made there, off the frame; else (or once the worker
// fails) a share of each frame's time, so that no frame waits for all of it. In the endless lab
// the next level is made meanwhile, while the current one is played.
class MakeLevelSystem : public ecs::IExecuteSystem {
 public:
  MakeLevelSystem(Contexts& contexts, engine::Engine& engine);
  void Execute() override;

  // The request of the endless lab's level after `level`.
  static levels::GeneratorRequest NextEndless(const levels::GeneratedLevel& level);

 private:
  using Result = levels::Expected<levels::GeneratedLevel, std::string>;
  struct Making {
    levels::GeneratorRequest request;
    std::unique_ptr<levels::LevelMaker> maker;  // on the frame; none while the worker has it
    int work = 0;                               // the worker's request id; 0 when not posted
    std::optional<Result> result;               // once known
  };
  static bool Same(const levels::GeneratorRequest& a, const levels::GeneratorRequest& b);
  Making Start(const levels::GeneratorRequest& request);
  // Moves `making` on by this frame's share; the level, or why there is none, once known.
  const std::optional<Result>& Advance(Making& making);
  std::optional<Result> Find(Making& making);
  void WorkerFailed(const std::string& why);

  Contexts& _contexts;
  engine::Engine& _engine;
  // The levels of this visit to the lab: none comes twice.
  levels::LevelHistory _made;
  std::optional<Making> _current;
  std::optional<Making> _upcoming;
  // The worker keeps its own history for this visit, the same as _made.
  int _visit;
  bool _workerFailed = false;
};

}  // namespace slidelab
