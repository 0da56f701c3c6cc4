#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/preferences.h"

namespace engine {
class Log;
}

namespace sdl {

// Where the player's data lives: $XDG_DATA_HOME/slidelab, else ~/.local/share/slidelab.
// None when neither variable gives an absolute folder.
std::optional<std::filesystem::path> DefaultDataFolder(const char* xdgDataHome, const char* home);

// Preferences in <folder>/prefs.json; the folder is made. A folder that cannot be made or
// written is reported on the log and the game keeps its preferences in memory, saying so;
// so does a second game on the same folder, after reading them (OpenGuardedPreferences).
std::unique_ptr<engine::PreferenceStore> OpenDataFolderPreferences(
    const std::optional<std::filesystem::path>& folder, engine::Log& log);

}  // namespace sdl
