/*
 * Searches the resource roots for files, reads them whole and turns lookup problems into one-time
 * warnings. Reports are keyed by name alone, so a second, different problem under the same name
 * stays silent.
 */
#include "platform/sdl/asset_files.h"

#include <iostream>

#include "engine/file_text.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace sdl {

std::optional<std::filesystem::path> AssetFiles::Find(
    std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths) {
    std::string problem;
    if (auto file = engine::FindResourceFile(roots_, path, &problem)) return file;
    if (!problem.empty()) {
      ReportOnce(std::string(path), problem + "; not used");
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> AssetFiles::Read(const std::filesystem::path& file) const {
  auto read = engine::ReadFileText(file, engine::kMediaFileLimit);
  if (!read) return std::nullopt;
  return std::move(read.text);
}

void AssetFiles::ReportOnce(const std::string& name, const std::string& problem) {
  if (!reported_.insert(name).second) return;
  const std::string line = name + ": " + problem;
  if (log_) {
    log_->Warning(line);
  } else {
    // Used until SetLog supplies a log; a name reported here counts as reported afterwards too.
    std::cerr << "[warning] " << line << "\n";
  }
}

}  // namespace sdl
