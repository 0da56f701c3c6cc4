#include "platform/sdl/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/guarded_preferences.h"
#include "engine/log.h"

namespace sdl {

namespace fs = std::filesystem;

std::optional<fs::path> DefaultDataFolder(const char* xdgDataHome, const char* home) {
  // Relative values are to be ignored, as the XDG rules say.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / "slidelab";
  }
  if (home && *home && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "share" / "slidelab";
  }
  return std::nullopt;
}

namespace {

// Empty when the folder is usable: it is a writable folder, or the nearest part of its path
// that exists is one, so that it can be made.
std::string Unusable(const fs::path& folder) {
  std::error_code ec;
  fs::path probe = folder;
  while (!fs::exists(probe, ec)) {
    if (!probe.has_parent_path() || probe.parent_path() == probe) return "no part of it exists";
    probe = probe.parent_path();
  }
  if (!fs::is_directory(probe, ec)) return probe.string() + " is not a folder";
  if (::access(probe.c_str(), W_OK | X_OK) != 0) {
    return probe.string() + ": " + std::strerror(errno);
  }
  const fs::path file = folder / "prefs.json";
  if (fs::exists(file, ec) && ::access(file.c_str(), R_OK | W_OK) != 0) {
    return file.string() + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace

std::unique_ptr<engine::PreferenceStore> OpenDataFolderPreferences(
    const std::optional<fs::path>& folder, engine::Log& log) {
  const std::string problem = folder ? Unusable(*folder) : "neither XDG_DATA_HOME nor HOME is set";
  if (!problem.empty()) {
    log.Warning(engine::PreferencesInMemoryWarning(folder ? folder->string() : "(none)", problem));
    return std::make_unique<engine::MemoryPreferenceStore>();
  }
  return engine::OpenGuardedPreferences(*folder / "prefs.json", log).store;
}

}  // namespace sdl
