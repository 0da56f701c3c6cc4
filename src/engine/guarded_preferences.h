#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/preferences.h"

namespace engine {

class Log;

// Preferences in `file` for a game that may not be alone on its data folder (two windows
// opened by mistake), where each game would write its whole list over the other's. The
// first game holds "<file>.lock" for as long as the store lives and writes as usual; a game
// that finds the lock held, or cannot take it, reads the file but keeps its own changes in
// memory, and says so on the log. The file's folder is made.
struct GuardedPreferences {
  std::unique_ptr<PreferenceStore> store;
  // The warning logged when this game may not write the file; empty when it may.
  std::string declined;
};
GuardedPreferences OpenGuardedPreferences(const std::filesystem::path& file, Log& log);

// The warning for preferences that cannot be kept in `folder`; `problem` says why.
std::string PreferencesInMemoryWarning(const std::string& folder, const std::string& problem);

}  // namespace engine
