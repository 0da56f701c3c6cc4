#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

struct Options {
  std::filesystem::path data = "slidelab-server-data";  // the SQLite store's folder
  std::string database;                                 // postgresql://... instead of SQLite
  std::string host = "127.0.0.1";
  int port = 8080;                   // 0 picks a free one
  std::vector<std::string> origins;  // allowed cross-origin callers
  std::string operatorToken;         // the console's password; empty: console closed
  std::filesystem::path assets;      // the game's resources, for each level's target
  int threads = 64;
  int databaseConnections = 16;
  double tokenRate = 20;     // requests a second per token; 0: no limit
  double addressRate = 200;  // requests a second per address; 0: no limit
  int readTimeoutSeconds = 5;
};

inline constexpr const char* kOperatorTokenVariable = "SLIDELAB_OPERATOR_TOKEN";

struct OptionsError {
  std::string message;
};
struct HelpWanted {};

using OptionsResult = std::variant<Options, OptionsError, HelpWanted>;

using Environment = std::function<std::optional<std::string>(const char* name)>;

// Reads the command line (without the program name). The operator token comes from a file
// or the environment only, never from the command line, where every user sees it.
OptionsResult ParseOptions(const std::vector<std::string>& args, const Environment& environment);

extern const char* const kUsage;

}  // namespace server
