#pragma once

#include "game/frame/views/view.h"

namespace slidelab {

// An end cell follows its cell like any board piece.
class PlayerEndView : public View {};

}  // namespace slidelab
