#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/result.h"
#include "replay/replay.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  // The text board instead of the window.
  bool terminal = false;
  // Plays the script off screen in the window's renderer and saves the last frame here.
  std::optional<std::string> screenshotFile;
  // Window play: the game writes its state here on SIGUSR1 (for tests that drive it).
  std::optional<std::string> stateFile;
  bool screenGiven = false;
  bool seedGiven = false;
  bool dateGiven = false;
  replay::ReplayOptions options;
  // The window's fonts, beside the game's own assets (options.gameAssetsDir).
  std::filesystem::path backendAssetsDir;
  std::optional<std::string> scriptFile;
  std::optional<std::string> dumpFile;  // "-" for standard output
};

// Reads the arguments after the program name; an unknown or malformed one is an error
// saying which.
engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace app
