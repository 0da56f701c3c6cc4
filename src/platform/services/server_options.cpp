/*
 * Finds out which server, if any, the game talks to. ConfiguredServer takes the address it is
 * given or else asks ServerFromSettings, which reads the data folder's JSON settings and checks
 * the entry with ParseServerUrl before handing it on as written. Settings that cannot be used end
 * in no server, with a warning unless the folder, file or entry is simply absent.
 */
#include "platform/services/server_options.h"

#include <nlohmann/json.hpp>

#include "engine/escaped_text.h"
#include "engine/file_text.h"

namespace services {

engine::Result<ServerAddress> ParseServerUrl(std::string_view url) {
  auto refuse = [&](const char* why) {
    return engine::Error{"server address \"" + engine::Escaped(url) + "\" " + why};
  };
  std::string_view rest = url;
  std::string_view scheme;
  for (std::string_view s : {"http://", "https://"}) {
    if (rest.substr(0, s.size()) == s) scheme = s;
  }
  if (scheme.empty()) return refuse("does not start with http:// or https://");
  rest.remove_prefix(scheme.size());
  const auto slash = rest.find('/');
  // Without a slash, find gives npos and substr takes all that is left.
  const std::string_view host = rest.substr(0, slash);
  if (host.empty() || host.front() == ':') return refuse("names no host");
  for (char c : url) {
    // The cast matters where char is signed: the bytes of UTF-8 letters would be negative there
    // and count as spaces.
    if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == '@') {
      return refuse("holds a space, a query, a fragment or a user name");
    }
  }
  ServerAddress address{std::string(scheme) + std::string(host), {}};
  if (slash != std::string_view::npos) {
    std::string_view prefix = rest.substr(slash);
    while (!prefix.empty() && prefix.back() == '/') prefix.remove_suffix(1);
    address.prefix = prefix;
  }
  return address;
}

std::optional<std::string> ServerFromSettings(const std::optional<std::filesystem::path>& dataDir,
                                              engine::Log& log) {
  if (!dataDir) return std::nullopt;
  const auto read =
      engine::ReadFileText(*dataDir / ServerOptions::kSettingsFile, engine::kSettingsFileLimit);
  if (read.missing()) return std::nullopt;
  const std::string where = std::string("settings: ") + ServerOptions::kSettingsFile;
  if (!read) {
    log.Warning(where + " cannot be read: it " + read.reason + "; no server is used");
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(read.text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    log.Warning(where + " is not a JSON object; no server is used");
    return std::nullopt;
  }
  const auto it = json.find(ServerOptions::kSettingsKey);
  if (it == json.end()) return std::nullopt;
  if (!it->is_string()) {
    log.Warning(where + ": \"server\" is not a text; no server is used");
    return std::nullopt;
  }
  if (auto parsed = ParseServerUrl(it->get<std::string>()); !parsed) {
    log.Warning(where + ": " + parsed.error() + "; no server is used");
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<ServerOptions> ConfiguredServer(const std::optional<std::string>& given,
                                              const std::optional<std::filesystem::path>& dataDir,
                                              engine::Log& log) {
  // A given address wins, and the settings file is then not read, so nothing about it is logged.
  std::optional<std::string> url = given ? given : ServerFromSettings(dataDir, log);
  if (!url) return std::nullopt;
  ServerOptions options;
  options.url = *url;
  return options;
}

}  // namespace services
