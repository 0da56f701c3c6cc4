#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/services/sqlite.h"
#include "server/store.h"

namespace server {

// The store on one SQLite file, for a single machine: one connection, one writer at a time.
class SqliteStore final : public Store {
 public:
  // Opens (creates) DIR/slidelab-server.db and migrates it; throws StoreFailure.
  explicit SqliteStore(const std::filesystem::path& dir);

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
  void Migrate();
  void Exec(const char* sql);
  void AddToCount(const std::string& level, int moves, std::int64_t players);

  std::mutex mutex_;
  services::SqliteDatabase db_;
};

}  // namespace server
