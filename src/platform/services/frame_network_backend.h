#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/services/embedded_backend.h"
#include "platform/services/http_client.h"
#include "platform/services/kept_outbox.h"
#include "platform/services/server_identity.h"
#include "platform/services/server_options.h"
#include "platform/services/server_protocol.h"

namespace services {

// Carries requests without blocking (in the browser, fetch): an exchange is started, and its
// answer is collected in a later frame.
class AsyncHttpClient {
 public:
  virtual ~AsyncHttpClient() = default;
  virtual void Start(int id, const HttpRequest& request) = 0;
  // The answers that came in since the last call, each with the id it was started with.
  virtual std::vector<std::pair<int, HttpAnswer>> Poll() = 0;
};

// The backend suite with a server where the build has no threads (the browser). The same as
// NetworkBackend in what it keeps and sends, on the frame thread: events, score writes and
// feedback are kept as the embedded backend keeps them and go into a KeptOutbox; Tick, once a
// frame, takes in the answer that has come and starts the next exchange, one at a time. The
// sign-in is kept in the same storage ("slidelab_server_identity"); the token is never logged.
class FrameNetworkBackend final : public engine::BackendSuite,
                                  engine::Analytics,
                                  engine::RemoteConfig,
                                  engine::DependencyCheck,
                                  engine::Authentication,
                                  engine::RealtimeDatabase,
                                  engine::Leaderboards {
 public:
  using Post = EmbeddedBackend::Post;
  static constexpr const char* kIdentityKey = "slidelab_server_identity";

  FrameNetworkBackend(EmbeddedBackend& local, ServerOptions options, engine::Log& log, Post post,
                      std::unique_ptr<AsyncHttpClient> http, std::unique_ptr<KeptTexts> kept);

  engine::Analytics& analytics() override { return *this; }
  engine::RemoteConfig& remoteConfig() override { return *this; }
  engine::DependencyCheck& dependencies() override { return *this; }
  engine::Authentication& auth() override { return *this; }
  engine::RealtimeDatabase& database() override { return *this; }
  engine::Leaderboards* leaderboards() override { return this; }

  void SaveFeedback(const std::string& message, const std::vector<std::string>& labels);
  // Once a frame, before it: never waits.
  void Tick();
  // From now on nothing is posted.
  void Detach() { posting_ = false; }
  std::size_t OutboxSize() const { return outbox_.Size(); }

 private:
  using Clock = std::chrono::steady_clock;
  using Then = std::function<void(HttpAnswer&)>;

  void LogEvent(std::string_view name) override;
  void FetchAsync(std::chrono::seconds cacheExpiry,
                  std::function<void(engine::Status)> done) override;
  void CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> done) override;
  void SignInAnonymouslyAsync(std::function<void(const engine::SignInResult&)> done) override;
  void Write(const std::vector<std::string>& path, std::int64_t value) override;
  void StandingAsync(std::string_view level,
                     std::function<void(std::optional<engine::LeaderboardStanding>)> done) override;

  void ToFrame(std::function<void()> task);
  void Queue(OutboxKind kind, std::string body);
  // Starts the next exchange unless one is under way.
  void Pump();
  void Send(HttpRequest request, Then then);
  // `then` with an answer that is no success when no sign-in could be had, else with none.
  void WithSignIn(std::function<void(std::optional<HttpAnswer>)> then);
  void SendNext();
  void Failed(const HttpAnswer& answer, const std::string& what);
  void Reached();

  engine::Log& log_;
  Post post_;
  bool posting_ = true;
  EmbeddedBackend& local_;
  ServerOptions options_;
  std::string session_;
  std::unique_ptr<AsyncHttpClient> http_;
  std::unique_ptr<KeptTexts> kept_;
  KeptOutbox outbox_;
  std::optional<ServerIdentity> identity_;

  int lastId_ = 0;
  std::optional<std::pair<int, Then>> underWay_;
  std::deque<std::function<void()>> questions_;
  std::deque<std::function<void()>> afterOutbox_;  // once what waits is sent, or cannot be
  Clock::time_point retryAt_{};
  Backoff backoff_;
  bool unreachable_ = false;
  bool keepRefused_ = false;
  std::size_t droppedEvents_ = 0;
  std::size_t batchLimit_;
  struct ConfigCache {
    Clock::time_point at;
    std::string etag;
    engine::ConfigValues values;
  };
  std::optional<ConfigCache> config_;
};

}  // namespace services
