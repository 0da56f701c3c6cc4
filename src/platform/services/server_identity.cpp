/*
 * Keeps one server sign-in on disk as a JSON object of three texts, written whole and read back
 * only when it is complete and was made at the server asked for.
 */
#include "platform/services/server_identity.h"

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/file_text.h"

namespace services {

std::optional<ServerIdentity> LoadServerIdentity(const std::filesystem::path& file,
                                                 const std::string& server) {
  const auto read = engine::ReadFileText(file, engine::kSettingsFileLimit);
  if (!read) return std::nullopt;
  const auto json = nlohmann::json::parse(read.text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // A missing or non-text entry reads as empty, so a damaged file ends in the check below rather
  // than in an exception.
  auto text = [&](const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  ServerIdentity identity{text("server"), text("user_id"), text("token")};
  if (identity.server != server || identity.userId.empty() || identity.token.empty()) {
    return std::nullopt;
  }
  return identity;
}

engine::Status SaveServerIdentity(const std::filesystem::path& file,
                                  const ServerIdentity& identity) {
  const nlohmann::json json{
      {"server", identity.server}, {"user_id", identity.userId}, {"token", identity.token}};
  engine::AtomicWriteOptions options;
  options.durable = true;
  options.fileMode = 0600;  // from its creation, before the token is in it
  return engine::WriteFileAtomically(file, json.dump(), options);
}

}  // namespace services
