#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "levels/board.h"
#include "levels/expected.h"
#include "levels/grid.h"

namespace levels {

// Gives the text of a resource ("Map/M1", "Default/Score"), or why there is none
// ("cannot be read", "is a named pipe, not a regular file").
using ResourceReader = std::function<Expected<std::string, std::string>(std::string_view path)>;

// Resources as files of a folder: "Map/M1" is DIR/Map/M1.txt.
std::filesystem::path ResourceFile(const std::filesystem::path& dir, std::string_view path);
ResourceReader DirectoryReader(std::filesystem::path dir);

struct LevelError {
  std::string resource;  // "Setup/203"; empty when no single file is at fault
  int line = 0;          // 1-based; 0 when the fault is not on one line
  std::string reason;
};

struct LevelData {
  int level = 0;
  LevelGrid map;
  LevelGrid block;
  LevelGrid setup;
  std::string setup_text;  // raw, for the level book's element list
};

// Reads and parses the three grid files of a level; the first file that fails stops the load.
Expected<LevelData, LevelError> LoadLevel(int level, const ResourceReader& read);

// LoadLevel and Board::Build in one step.
Expected<Board, LevelError> LoadBoard(int level, const ResourceReader& read, BoardSize size = {});

}  // namespace levels
