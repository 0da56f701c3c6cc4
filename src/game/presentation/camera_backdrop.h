#pragma once

#include "engine/behaviour.h"

namespace slidelab {

// Keeps the sprite on the same object covering the main camera's whole view, behind the
// world: the background of a scene whose board lives in the world.
class CameraBackdrop : public engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace slidelab
