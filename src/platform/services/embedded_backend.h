#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/services/backend_store.h"
#include "platform/services/worker.h"

namespace services {

// The backend suite in the build's store (one SQLite file in the player's data folder, in
// memory without one), with no network. The store is used by the worker only; calls from
// the frame thread queue work for it, and what comes back is posted to the frame thread.
//
// The remote configuration is the JSON object in "remote_config.json" in the data folder,
// whole numbers and texts by key; a value whose kind differs from the game's default, or a
// file that is no JSON object, is logged and the defaults serve.
class EmbeddedBackend final : public engine::BackendSuite,
                              engine::Analytics,
                              engine::RemoteConfig,
                              engine::DependencyCheck,
                              engine::Authentication,
                              engine::RealtimeDatabase {
 public:
  static constexpr const char* kRemoteConfigFile = "remote_config.json";
  // Hands a task to the frame thread (engine::Engine::Post).
  using Post = std::function<void(std::function<void()>)>;

  // At most this many writes wait while the database refuses them; beyond, the oldest go.
  static constexpr std::size_t kMaxUnwritten = 4096;

  // Opening the database is the worker's first job. `store` is the build's own unless a
  // test hands in another.
  EmbeddedBackend(std::optional<std::filesystem::path> dataDir, engine::Log& log, Post post,
                  std::unique_ptr<BackendStore> store = MakeBackendStore());
  // Finishes the queued writes (trying once more those the database refused); completions
  // not yet run on the frame thread are dropped.
  ~EmbeddedBackend() override;

  engine::Analytics& analytics() override { return *this; }
  engine::RemoteConfig& remoteConfig() override { return *this; }
  engine::DependencyCheck& dependencies() override { return *this; }
  engine::Authentication& auth() override { return *this; }
  engine::RealtimeDatabase& database() override { return *this; }

  // A message of the feedback widget.
  void SaveFeedback(const std::string& message, const std::vector<std::string>& labels);
  // The feedback messages stored so far, with what was queued before them; waits for the
  // worker (for tests and tools).
  std::vector<BackendStore::Feedback> StoredFeedback();

  // Blocks until the worker has done everything queued so far; its completions are then
  // waiting for the next frame.
  void Drain() { worker_.Drain(); }
  // From now on nothing is posted; what the worker does still reaches the database.
  void Detach();
  // The analytics events logged, in order (frame thread), once recording is on: the replay
  // dumps them.
  void RecordSentEvents(bool on) { recordSent_ = on; }
  const std::vector<std::string>& sentEvents() const { return sent_; }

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

  // A write of the store; false when the store refused it.
  using StoreWrite = std::function<bool(BackendStore&)>;

  // Worker side.
  void RunBatch(std::vector<Worker::Job>& batch);
  // Queues a write for the end of its batch (nothing when the database is unavailable).
  void EnqueueWrite(StoreWrite write);
  // Writes what waits in one transaction; what the database refuses waits for the next
  // batch, the first refusal of a spell logged.
  void WriteUnwritten();
  // After the batch's transaction: hands `task` to the frame thread, if the backend is
  // still there when it runs.
  void Complete(std::function<void()> task);
  bool available() const { return status_ == engine::DependencyStatus::Available; }

  engine::Log& log_;
  Post post_;
  std::optional<std::filesystem::path> dataDir_;
  std::string session_;
  bool recordSent_ = false;
  std::vector<std::string> sent_;
  std::mutex postMutex_;
  bool posting_ = true;  // guarded by postMutex_
  // Read and cleared on the frame thread only; the worker just copies the pointer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Worker only.
  std::unique_ptr<BackendStore> store_;
  engine::DependencyStatus status_ = engine::DependencyStatus::UnavailableOther;
  std::string storeError_;
  std::vector<std::function<void()>> completions_;
  std::deque<StoreWrite> unwritten_;  // oldest first
  bool refusing_ = false;             // the last batch could not be written
  bool droppedSome_ = false;          // in this spell of refusals
  struct FetchCache {
    std::chrono::steady_clock::time_point at;
    engine::ConfigValues values;
  };
  std::optional<FetchCache> fetchCache_;

  Worker worker_;  // last: stops before the rest goes
};

// Reads a remote configuration text against the defaults' kinds. The values it keeps and,
// for each one it drops, a line for the log.
struct ParsedRemoteConfig {
  engine::ConfigValues values;
  std::vector<std::string> problems;
  bool ok = true;  // false when the text as a whole is unusable
};
ParsedRemoteConfig ParseRemoteConfig(const std::string& text, const engine::ConfigValues& defaults);

}  // namespace services
