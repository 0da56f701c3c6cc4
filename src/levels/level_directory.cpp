// The level files read from a folder, for the level tools.
#include "engine/file_text.h"
#include "levels/level_files.h"
#include "levels/level_source.h"

namespace levels {

ResourceReader DirectoryReader(std::filesystem::path dir) {
  return [dir = std::move(dir)](std::string_view path) -> Expected<std::string, std::string> {
    auto read = engine::ReadFileText(ResourceFile(dir, path), kLevelFileLimit);
    if (read.missing()) return Unexpected{std::string("cannot be read")};
    if (!read) return Unexpected{read.reason};
    return std::move(read.text);
  };
}

}  // namespace levels
