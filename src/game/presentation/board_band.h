#pragma once

#include "engine/behaviour.h"

namespace slidelab {

// Keeps the sprite on the same object, a child of the board's "Views", stretched across the
// screen over exactly the rows of the board's grid, wherever the board stands and however
// it is scaled: the lighter band behind the board.
class BoardBand : public engine::Behaviour {
 public:
  // Beyond the grid, above and below, in board units.
  float margin = 0.3f;
  // Wide enough for screens four times as wide as tall.
  float width = 80;

 protected:
  void Update() override;
};

}  // namespace slidelab
