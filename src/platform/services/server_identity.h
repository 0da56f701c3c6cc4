#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/result.h"

namespace services {

// The player's sign-in at the game's server, kept in the data folder in a file only the
// player may read: the token is as good as a password, so it is never logged.
struct ServerIdentity {
  static constexpr const char* kFileName = "server_identity.json";

  std::string server;  // the address it was made at: another server's is not used
  std::string userId;
  std::string token;
};

// Nothing when there is none for `server`, or the file is unusable.
std::optional<ServerIdentity> LoadServerIdentity(const std::filesystem::path& file,
                                                 const std::string& server);
engine::Status SaveServerIdentity(const std::filesystem::path& file,
                                  const ServerIdentity& identity);

}  // namespace services
