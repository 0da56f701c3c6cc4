#pragma once

#include <map>

#include "platform/services/backend_store.h"

namespace services {

// The backend's records in memory for the run, where there is no database: the same
// answers as the SQLite store, the path aside (nothing is read or written there).
class MemoryStore final : public BackendStore {
 public:
  engine::DependencyStatus Open(const std::filesystem::path& path) override;
  engine::DependencyStatus OpenReadOnly(const std::filesystem::path& path) override;
  const std::string& lastError() const override { return lastError_; }

  bool Begin() override { return true; }
  bool Commit() override { return true; }
  void Rollback() override {}

  bool AddEvent(const std::string& name, double time, const std::string& session) override;
  std::optional<std::string> UserId() override { return userId_; }
  bool SetUserId(const std::string& id) override;
  bool SetValue(const std::string& path, std::int64_t value) override;
  bool AddFeedback(const std::string& message, const std::string& labelsJson, double time) override;

  engine::Result<std::vector<EventCount>> EventCounts() override;
  engine::Result<std::vector<std::string>> EventNames() override;
  engine::Result<std::vector<Value>> Values(const std::string& prefix) override;
  engine::Result<std::vector<Feedback>> FeedbackMessages() override { return feedback_; }

 private:
  struct Event {
    std::string name;
    double time;
    std::string session;
  };

  std::string lastError_;
  std::vector<Event> events_;
  std::optional<std::string> userId_;
  std::map<std::string, std::int64_t> values_;  // byte order, as SQLite sorts text
  std::vector<Feedback> feedback_;
};

}  // namespace services
