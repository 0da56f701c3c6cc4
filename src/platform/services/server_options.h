#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/result.h"

namespace services {

// The game's own server, when one is configured: where it is and how patiently to talk to it.
struct ServerOptions {
  // The entry of the data folder's settings file that names the server.
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kSettingsKey = "server";

  std::string url;  // "http://host:port", optionally followed by a path the API sits under
  // After a failed exchange the outbox waits this long, doubling up to maxBackoff.
  std::chrono::milliseconds firstBackoff{1000};
  std::chrono::milliseconds maxBackoff{60000};
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds readTimeout{10000};
  // Events waiting beyond this: the oldest go. Score writes and feedback always wait.
  std::size_t maxEvents = 20000;
  // Events per request, at most what the server takes.
  std::size_t maxBatch = 500;
};

// A server address split into what a client connects to and the path the API sits under.
struct ServerAddress {
  std::string origin;  // "http://host:port"
  std::string prefix;  // "" or "/api", never ending in '/'
};
// Why the text is no usable address, naming it.
engine::Result<ServerAddress> ParseServerUrl(std::string_view url);

// The "server" entry of settings.json in the data folder; nothing when there is no such
// file or entry. A file that cannot be used is logged and configures nothing.
std::optional<std::string> ServerFromSettings(const std::optional<std::filesystem::path>& dataDir,
                                              engine::Log& log);

// The server named on the command line, else the one in the data folder's settings; none
// without either (the game then keeps everything on this machine, as it always has).
std::optional<ServerOptions> ConfiguredServer(const std::optional<std::string>& given,
                                              const std::optional<std::filesystem::path>& dataDir,
                                              engine::Log& log);

}  // namespace services
