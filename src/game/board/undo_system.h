#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Takes the board's last counted move back when its Undo flag is set: the character slides
// back to where it came from and a TileUndone record tells the move count, the guide and the
// hint's mark. Refused, like a touch, outside the board scene, after the level is solved and
// while a window is open; with no move on the record it does nothing.
//
// A slide still drawn is no obstacle: its move took effect at once, so it is the one taken
// back, and the character turns back from where it is drawn.
class UndoSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  explicit UndoSystem(Contexts& contexts);

 protected:
  bool Filter(GameEntity& entity) override { return entity.isUndo(); }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  bool MayUndo();
  void TakeBack(GameEntity& board);

  Contexts& _contexts;
};

}  // namespace slidelab
