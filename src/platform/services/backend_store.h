#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/sqlite.h"

namespace services {

// The tables of the embedded backend in one SQLite file:
//   events(id, name, time, session)      one row per analytics event, in order
//   identity(key, value)                 the anonymous user id, made once
//   realtime(path, value)                integer values by path ("scores/<id>/LEVEL_1_1")
//   feedback(id, message, labels, time)  messages from the feedback widget (labels: JSON)
class BackendStore {
 public:
  static constexpr const char* kFileName = "slidelab.db";

  // Opens and creates the tables; Available or why not. An empty path is in memory.
  engine::DependencyStatus Open(const std::filesystem::path& path);
  // For readers (the stats command): never creates or changes anything.
  engine::DependencyStatus OpenReadOnly(const std::filesystem::path& path);
  bool isOpen() const { return db_.isOpen(); }
  const std::string& lastError() const { return db_.lastError(); }

  bool Begin() { return db_.Exec("BEGIN"); }
  bool Commit() { return db_.Exec("COMMIT"); }

  bool AddEvent(const std::string& name, double time, const std::string& session);
  std::optional<std::string> UserId();
  bool SetUserId(const std::string& id);
  // The path's names joined by '/'; the caller has checked that none holds one.
  bool SetValue(const std::string& path, std::int64_t value);
  bool AddFeedback(const std::string& message, const std::string& labelsJson, double time);

  struct EventCount {
    std::string name;
    std::int64_t count;
  };
  struct Value {
    std::string path;
    std::int64_t value;
  };
  struct Feedback {
    std::string message;
    std::string labels;
    double time;
  };
  // Names in order of first appearance.
  std::vector<EventCount> EventCounts();
  std::vector<std::string> EventNames();
  std::vector<Value> Values(const std::string& prefix);
  std::vector<Feedback> FeedbackMessages();

  SqliteDatabase& database() { return db_; }

 private:
  bool CreateTables();

  SqliteDatabase db_;
};

}  // namespace services
