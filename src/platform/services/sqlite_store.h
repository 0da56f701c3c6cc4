#pragma once

#include "platform/services/backend_store.h"
#include "platform/services/sqlite.h"

namespace services {

// The backend's records as tables of one SQLite file, in write-ahead logging, or of an
// in-memory database for an empty path.
class SqliteStore : public BackendStore {
 public:
  engine::DependencyStatus Open(const std::filesystem::path& path) override;
  engine::DependencyStatus OpenReadOnly(const std::filesystem::path& path) override;
  const std::string& lastError() const override { return db_.lastError(); }

  bool Begin() override { return db_.Exec("BEGIN"); }
  bool Commit() override { return db_.Exec("COMMIT"); }
  void Rollback() override;

  bool AddEvent(const std::string& name, double time, const std::string& session) override;
  std::optional<std::string> UserId() override;
  bool SetUserId(const std::string& id) override;
  bool SetValue(const std::string& path, std::int64_t value) override;
  bool AddFeedback(const std::string& message, const std::string& labelsJson, double time) override;

  engine::Result<std::vector<EventCount>> EventCounts() override;
  engine::Result<std::vector<std::string>> EventNames() override;
  engine::Result<std::vector<Value>> Values(const std::string& prefix) override;
  engine::Result<std::vector<Feedback>> FeedbackMessages() override;

  SqliteDatabase& database() { return db_; }

 private:
  bool CreateTables();
  // One row of each kind, as the game writes them.
  bool ProbeWrites();

  SqliteDatabase db_;
};

}  // namespace services
