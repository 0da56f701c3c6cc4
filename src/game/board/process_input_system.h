#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Slides the touched character: takes the first input of the frame, finds the character on
// the touched cell and replaces its Tile with the cell where the slide ends. Touches move
// nothing outside the board scene, after the level is solved or while a window is open.
class ProcessInputSystem : public ecs::ReactiveSystem<InputEntity> {
 public:
  explicit ProcessInputSystem(Contexts& contexts);

 protected:
  bool Filter(InputEntity& entity) override;
  void Execute(std::vector<InputEntity*>& entities) override;

 private:
  void markBoardStatusPlaying();
  // Puts a counted move on the board's record, for undo.
  void RecordMove(CellPair from, CellPair to);

  Contexts& _contexts;
  // The characters whose views are in place.
  ecs::TypedGroup<GameEntity>& _players;
  std::vector<GameEntity*> _buffer;
};

}  // namespace slidelab
