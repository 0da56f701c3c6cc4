#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace sdl {

// The resource folders the backend reads sprites, sounds and fonts from, and the log that
// hears, once per file, about one that is missing or unreadable.
class AssetFiles {
 public:
  explicit AssetFiles(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  void SetLog(engine::Log* log) { log_ = log; }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The first of the relative paths that exists in a root. One that is there but no regular
  // file, or too large, is reported and ends the search.
  std::optional<std::filesystem::path> Find(std::initializer_list<std::string_view> paths);
  // Whole file; none when it cannot be read.
  std::optional<std::string> Read(const std::filesystem::path& file) const;

  // Logged as a warning the first time for each name.
  void ReportOnce(const std::string& name, const std::string& problem);

 private:
  std::vector<std::filesystem::path> roots_;
  engine::Log* log_ = nullptr;
  std::set<std::string> reported_;
};

}  // namespace sdl
