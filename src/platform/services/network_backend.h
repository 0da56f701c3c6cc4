#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/services/embedded_backend.h"
#include "platform/services/http_client.h"
#include "platform/services/outbox.h"
#include "platform/services/server_identity.h"
#include "platform/services/server_options.h"
#include "platform/services/server_protocol.h"
#include "platform/services/worker.h"

namespace services {

// The backend suite when the game has a server of its own. Everything is first kept on this
// machine as the embedded backend keeps it (`local`, which goes on serving the stats and
// the dependency check), and events, score writes and feedback also go into the outbox in
// the same SQLite file; a sender thread takes them from there to the server in order, in
// batches, and deletes them once the server has acknowledged them. Without an answer it
// tries again later, waiting longer each time; the ids the game makes let the server store
// a resent item once. Sign-in, the remote configuration (with its ETag) and leaderboards
// are asked of the server on the same thread. The frame thread only ever queues work.
class NetworkBackend final : public engine::BackendSuite,
                             engine::Analytics,
                             engine::RemoteConfig,
                             engine::DependencyCheck,
                             engine::Authentication,
                             engine::RealtimeDatabase,
                             engine::Leaderboards {
 public:
  using Post = EmbeddedBackend::Post;

  // `address` is options.url parsed. `http` is the build's own client unless a test hands
  // in another.
  NetworkBackend(EmbeddedBackend& local, std::optional<std::filesystem::path> dataDir,
                 ServerOptions options, const ServerAddress& address, engine::Log& log, Post post,
                 std::unique_ptr<HttpClient> http = nullptr);
  // Stops the sender (an exchange under way ends at its timeout); what waits stays in the
  // outbox for the next start.
  ~NetworkBackend() override;

  engine::Analytics& analytics() override { return *this; }
  engine::RemoteConfig& remoteConfig() override { return *this; }
  engine::DependencyCheck& dependencies() override { return *this; }
  engine::Authentication& auth() override { return *this; }
  engine::RealtimeDatabase& database() override { return *this; }
  engine::Leaderboards* leaderboards() override { return this; }

  void SaveFeedback(const std::string& message, const std::vector<std::string>& labels);

  // Blocks until what was queued is in the outbox.
  void Drain() { outboxWorker_.Drain(); }
  // Blocks until the sender has nothing to do but wait: every question asked has its
  // answer posted, and the outbox is empty or waiting to try again. For the replay, which
  // steps the game deterministically; the window never calls it.
  void WaitUntilSettled();
  // From now on nothing is posted.
  void Detach();
  // Items in the outbox (any thread; for tests and tools).
  std::size_t OutboxSize() { return outbox_.Size(); }

 private:
  // engine::Analytics
  void LogEvent(std::string_view name) override;
  // engine::RemoteConfig
  void FetchAsync(std::chrono::seconds cacheExpiry,
                  std::function<void(engine::Status)> done) override;
  // engine::DependencyCheck
  void CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> done) override;
  // engine::Authentication
  void SignInAnonymouslyAsync(std::function<void(const engine::SignInResult&)> done) override;
  // engine::RealtimeDatabase
  void Write(const std::vector<std::string>& path, std::int64_t value) override;
  // engine::Leaderboards
  void StandingAsync(std::string_view level,
                     std::function<void(std::optional<engine::LeaderboardStanding>)> done) override;

  using Clock = std::chrono::steady_clock;
  enum class Sent { Nothing, Delivered, Failed };

  // Any thread: hands `task` to the frame thread, unless detached or gone by then.
  void ToFrame(std::function<void()> task);
  void Queue(Outbox::Kind kind, std::string body);

  // Outbox worker.
  void AddToOutbox(std::vector<Worker::Job>& batch);
  void AddWaiting();

  // Sender thread.
  void SenderLoop();
  void Guarded(const std::function<void()>& work);
  void Ask(std::function<void()> question);
  // One request from the head of the outbox.
  Sent SendNext();
  // Sends what waits until it is empty or a send fails.
  void SendAll();
  // Signs in unless signed in already; else false, with the answer that was no success.
  bool SignIn(HttpAnswer& answer);
  HttpAnswer Exchange(HttpRequest request);
  // After an answer that was no success: when to try again, logged once per spell.
  void Failed(const HttpAnswer& answer, const std::string& what);
  void Reached();

  engine::Log& log_;
  Post post_;
  EmbeddedBackend& local_;
  std::optional<std::filesystem::path> dataDir_;
  ServerOptions options_;
  std::string session_;
  std::mutex postMutex_;
  bool posting_ = true;                                         // guarded by postMutex_
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read on the frame thread

  Outbox outbox_;
  std::unique_ptr<HttpClient> http_;

  // Outbox worker only.
  std::vector<std::pair<Outbox::Kind, std::string>> adding_;
  std::size_t droppedEvents_ = 0;
  bool addRefused_ = false;
  std::vector<std::function<void()>> afterAdding_;  // once the batch is in the outbox

  // Sender thread only.
  std::optional<ServerIdentity> identity_;
  Backoff backoff_;
  bool unreachable_ = false;
  std::size_t batchLimit_;
  struct ConfigCache {
    Clock::time_point at;
    std::string etag;
    engine::ConfigValues values;
  };
  std::optional<ConfigCache> config_;

  // Shared by the sender and the rest, guarded by mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::deque<std::function<void()>> questions_;
  bool outboxPending_ = true;  // there may be items to send
  Clock::time_point retryAt_{};
  bool busy_ = false;
  bool stopping_ = false;

  Worker outboxWorker_;
  std::thread sender_;  // last: starts once the rest exists
};

}  // namespace services
