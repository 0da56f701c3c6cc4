/*
 * Collects a file's bytes chunk by chunk into one string and closes the file on every return path.
 */
#include "engine/file_text.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                           &std::fclose);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[16384];
  std::size_t read = 0;
  while ((read = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, read);
  // fread gives 0 at the end and on failure alike; without this check a partial text would pass as
  // whole.
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

}  // namespace engine
