#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/result.h"
#include "replay/replay.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  replay::ReplayOptions options;
  std::optional<std::string> scriptFile;
  std::optional<std::string> dumpFile;  // "-" for standard output
};

// Reads the arguments after the program name; an unknown or malformed one is an error
// saying which.
engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace app
