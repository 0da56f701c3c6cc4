#pragma once

#include "game/frame/views/view.h"

namespace slidelab {

// An obstacle follows its cell like any board piece.
class ObstacleView : public View {};

}  // namespace slidelab
