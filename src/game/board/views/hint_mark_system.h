#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Keeps a hint's mark on the board until the board changes under it: the next move, a
// reset, another level or the board's end take it off.
class HintMarkSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  // The object template of the mark (HintMarkView).
  static constexpr const char* kTemplate = "HintMark";

  explicit HintMarkSystem(Contexts& contexts);

  // Shows the move from `from` to `to` on the board, in place of any mark shown before.
  static void Raise(GameContext& game, CellPair from, CellPair to);
  // Takes every mark off the board.
  static void Clear(GameContext& game);

 protected:
  // A reset flag or a collected move may be gone again by now; that it came is enough.
  bool Filter(GameEntity&) override { return true; }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  GameContext& _game;
};

}  // namespace slidelab
