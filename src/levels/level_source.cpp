/*
 * Turns a level number into three parsed grids and, through LoadBoard, into a board. Text comes
 * from the caller's reader, so nothing here opens a file itself. A failure at any stage goes back
 * up unchanged as a LevelError, and no partly filled result is returned.
 */
#include "levels/level_source.h"

#include "levels/level_files.h"

namespace levels {

std::filesystem::path ResourceFile(const std::filesystem::path& dir, std::string_view path) {
  // The suffix is joined on as text, so a dot already in the name is kept and not taken for an
  // extension.
  return dir / (std::string(path) + ".txt");
}

namespace {

Expected<LevelGrid, LevelError> ReadGrid(const ResourceReader& read, std::string_view folder,
                                         const std::string& file_name, std::string* raw) {
  const std::string resource = std::string(folder) + file_name;
  const auto text = read(resource);
  if (!text) return Unexpected{LevelError{resource, 0, text.error()}};
  auto grid = ParseLevelGrid(*text);
  if (!grid) return Unexpected{LevelError{resource, grid.error().line, grid.error().reason}};
  // Copied only after the parse has succeeded, so a failed read leaves the caller's string as it
  // was.
  if (raw != nullptr) *raw = *text;
  return std::move(grid).value();
}

}  // namespace

Expected<LevelData, LevelError> LoadLevel(int level, const ResourceReader& read) {
  if (!IsLevel(level)) {
    return Unexpected{LevelError{"", 0, "level " + std::to_string(level) + " does not exist"}};
  }
  LevelData data;
  data.level = level;
  auto map = ReadGrid(read, RESOURCE_PATH_MAP, GetMapFileName(level), nullptr);
  if (!map) return Unexpected{map.error()};
  auto block = ReadGrid(read, RESOURCE_PATH_BLOCK, GetBlockFileName(level), nullptr);
  if (!block) return Unexpected{block.error()};
  auto setup = ReadGrid(read, RESOURCE_PATH_SETUP, GetLevelFileName(level), &data.setup_text);
  if (!setup) return Unexpected{setup.error()};
  data.map = *map;
  data.block = *block;
  data.setup = *setup;
  return data;
}

Expected<Board, LevelError> LoadBoard(int level, const ResourceReader& read, BoardSize size) {
  auto data = LoadLevel(level, read);
  if (!data) return Unexpected{data.error()};
  auto board = Board::Build(data->map, data->block, data->setup, size);
  if (!board) {
    return Unexpected{
        LevelError{std::string(RESOURCE_PATH_SETUP) + GetLevelFileName(level), 0, board.error()}};
  }
  return std::move(board).value();
}

}  // namespace levels
