#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/frame_network_backend.h"
#include "platform/services/kept_outbox.h"
#include "platform/services/server_options.h"

namespace web {

// The game's server from the page: requests through fetch (never waited for: each answer
// is collected by the next frame's Poll), to `address` with the options' time limits.
class FetchHttpClient final : public services::AsyncHttpClient {
 public:
  FetchHttpClient(services::ServerAddress address, const services::ServerOptions& options);
  void Start(int id, const services::HttpRequest& request) override;
  std::vector<std::pair<int, services::HttpAnswer>> Poll() override;

 private:
  services::ServerAddress address_;
  int timeoutMs_;
};

// The page's localStorage, for the outbox and the sign-in (kept apart from the preferences).
class LocalStorageTexts final : public services::KeptTexts {
 public:
  std::vector<std::pair<std::string, std::string>> Load(std::string_view prefix) override;
  bool Set(const std::string& key, const std::string& text) override;
  void Remove(const std::string& key) override;
};

// The server the page was opened with (?server=URL); empty without one.
std::string ServerOfThePage();

}  // namespace web
