#pragma once

#include <string>

#include "game/frame/contexts/enums.h"

namespace slidelab::GameLevelContextsExtension {

// The display name of a level, chapter and index: 101 gives "1-1", 805 gives "8-5".
std::string toLevelName(GameLevel level);

}  // namespace slidelab::GameLevelContextsExtension
