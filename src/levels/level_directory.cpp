// The level files read from a folder, for the level tools. Apart from the level loading, so
// that the game, which reads its levels through the engine's resources, links no iostreams.
#include <fstream>
#include <sstream>

#include "levels/level_source.h"

namespace levels {

ResourceReader DirectoryReader(std::filesystem::path dir) {
  return [dir = std::move(dir)](std::string_view path) -> std::optional<std::string> {
    std::ifstream in(ResourceFile(dir, path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  };
}

}  // namespace levels
