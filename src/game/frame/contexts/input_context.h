#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_INPUT_COMPONENTS(X) \
  X(DATA, Input, input, InputComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Input, "Input", SLIDELAB_INPUT_COMPONENTS)

}  // namespace slidelab
