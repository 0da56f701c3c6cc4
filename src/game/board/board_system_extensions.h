#pragma once

#include <string>

#include "engine/log.h"
#include "game/frame/contexts/enums.h"

// The file names of a level's three grid files within their folders ("/M1", "/B6b", "/203").
namespace slidelab::BoardSystemExtensions {

std::string GetMapFileName(GameLevel gameLevel);
std::string GetBlockFileName(GameLevel gameLevel);
// Empty for a value that is not one of the forty levels, after logging it: the Setup file
// of such a level cannot be loaded.
std::string GetLevelFileName(GameLevel gameLevel, engine::Log& log);

}  // namespace slidelab::BoardSystemExtensions
