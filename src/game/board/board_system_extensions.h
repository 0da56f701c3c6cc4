#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/result.h"
#include "game/frame/contexts/enums.h"
#include "levels/grid.h"

// The file names of a level's three grid files within their folders ("/M1", "/B6b", "/203").
namespace slidelab::BoardSystemExtensions {

std::string GetMapFileName(GameLevel gameLevel);
std::string GetBlockFileName(GameLevel gameLevel);
// Empty for a value that is not one of the forty levels, after logging it: the Setup file
// of such a level cannot be loaded.
std::string GetLevelFileName(GameLevel gameLevel, engine::Log& log);

// One grid file of the level from the game's resources; `folder` is "Map", "Block" or
// "Setup". A file that cannot be loaded or parsed is an error naming the file (and the line,
// when one is at fault).
engine::Result<levels::LevelGrid> FetchLevelGrid(engine::Engine& engine, GameLevel gameLevel,
                                                 std::string_view folder);

}  // namespace slidelab::BoardSystemExtensions
