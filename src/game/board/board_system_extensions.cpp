/*
 * Turns a level and a folder into a parsed grid. The folder selects the naming rule, folder and
 * name joined give the resource path, and the loaded text goes to the parser. The first step to
 * fail ends the fetch with an error value, so a caller gets either a whole grid or a message.
 */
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

engine::Result<levels::LevelGrid> BoardSystemExtensions::FetchLevelGrid(engine::Engine& engine,
                                                                        GameLevel gameLevel,
                                                                        std::string_view folder) {
  // Stays empty for a folder that matches none of the three, which leaves the bare folder as the
  // path.
  std::string fileName;
  if (folder == levels::RESOURCE_PATH_MAP) {
    fileName = GetMapFileName(gameLevel);
  } else if (folder == levels::RESOURCE_PATH_BLOCK) {
    fileName = GetBlockFileName(gameLevel);
  } else if (folder == levels::RESOURCE_PATH_SETUP) {
    fileName = GetLevelFileName(gameLevel, engine.log());
  }
  // File names bring their own leading slash, so "Map" and "/M1" join to "Map/M1".
  const std::string resource = std::string(folder) + fileName;
  engine.log().Info("Loading file " + resource);

  auto text = engine.resources().LoadText(resource, levels::kLevelFileLimit);
  if (!text) return engine::Error{"Level file " + resource + ": " + text.error()};
  auto grid = levels::ParseLevelGrid(*text);
  if (!grid) {
    // Only a parse error carries a line number; a load error has just the path and the reason.
    return engine::Error{"Level file " + resource + ", line " + std::to_string(grid.error().line) +
                         ": " + grid.error().reason};
  }
  return *grid;
}

}  // namespace slidelab
