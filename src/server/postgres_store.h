#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store.h"

namespace server {

struct PostgresConnection;

// The store on PostgreSQL (or an engine that speaks its protocol), for a real deployment:
// a pool of connections, each transaction on one of them. Several servers may share the
// database; nothing here depends on being the only one.
class PostgresStore final : public Store {
 public:
  // Connects and migrates; throws StoreUnavailable when the database cannot be reached.
  PostgresStore(std::string url, int connections);
  ~PostgresStore() override;

  void AddUser(const std::string& userId, const std::string& tokenHash, std::int64_t now) override;
  std::optional<std::string> UserOfToken(const std::string& tokenHash) override;
  BatchResult AddEvents(const std::string& userId, const std::vector<Event>& events,
                        std::int64_t now) override;
  ConfigValues Config() override;
  void SetConfig(const ConfigValues& values) override;
  int PutScore(const std::string& userId, const std::string& level, int moves,
               std::int64_t now) override;
  Leaderboard ReadLeaderboard(const std::string& level, const std::string& userId) override;
  bool AddFeedback(const std::string& userId, const Feedback& feedback, std::int64_t now) override;
  void Ping() override;
  std::map<std::string, std::int64_t> RowCounts() override;
  ConsoleFigures Figures() override;

 private:
  template <typename Work>
  auto Run(Work&& work);
  std::unique_ptr<PostgresConnection> Acquire();
  void Release(std::unique_ptr<PostgresConnection> connection);
  void Migrate();

  std::string url_;
  int capacity_;
  int open_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::unique_ptr<PostgresConnection>> idle_;
};

}  // namespace server
