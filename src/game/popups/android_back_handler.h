#pragma once

#include "engine/behaviour.h"

namespace slidelab {

// The back key asks whether to quit, but only while no pop-up exists at all.
class AndroidBackHandler : public engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace slidelab
