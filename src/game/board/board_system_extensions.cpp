#include "game/board/board_system_extensions.h"

#include "levels/level_files.h"

namespace slidelab {

std::string BoardSystemExtensions::GetMapFileName(GameLevel gameLevel) {
  return levels::GetMapFileName(ToInt(gameLevel));
}

std::string BoardSystemExtensions::GetBlockFileName(GameLevel gameLevel) {
  return levels::GetBlockFileName(ToInt(gameLevel));
}

std::string BoardSystemExtensions::GetLevelFileName(GameLevel gameLevel, engine::Log& log) {
  std::string name = levels::GetLevelFileName(ToInt(gameLevel));
  if (name.empty()) {
    log.Warning("Something went wrong!!! " + std::to_string(ToInt(gameLevel)) +
                " of file couldn't be found");
  }
  return name;
}

}  // namespace slidelab
