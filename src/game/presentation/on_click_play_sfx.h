#pragma once

#include "engine/behaviour.h"

namespace slidelab::Utils {

// Gives the button on the same object the click sound ("click2-sfx").
class OnClickPlaySfx : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace slidelab::Utils
