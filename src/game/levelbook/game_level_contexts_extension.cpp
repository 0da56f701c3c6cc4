#include "game/levelbook/game_level_contexts_extension.h"

#include "levels/level_files.h"

namespace slidelab {

std::string GameLevelContextsExtension::toLevelName(GameLevel level) {
  return levels::LevelName(ToInt(level));
}

}  // namespace slidelab
