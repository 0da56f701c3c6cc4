#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/result.h"
#include "engine/services.h"

namespace services {

// Where the embedded backend keeps its records:
//   events     one per analytics event (name, time, session), in order
//   identity   the anonymous user id, made once
//   realtime   integer values by path ("scores/<id>/LEVEL_1_1")
//   feedback   messages from the feedback widget (message, labels as JSON, time)
// Every store answers the same: the game cannot tell which one it has.
class BackendStore {
 public:
  static constexpr const char* kFileName = "slidelab.db";

  virtual ~BackendStore() = default;

  // Opens and creates the records, and makes sure that each can be written; Available or
  // why not. An empty path is in memory.
  virtual engine::DependencyStatus Open(const std::filesystem::path& path) = 0;
  // For readers (the stats command): never creates or changes anything.
  virtual engine::DependencyStatus OpenReadOnly(const std::filesystem::path& path) = 0;
  virtual const std::string& lastError() const = 0;

  // Around a batch of writes, so that it lands as one, or not at all.
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;

  virtual bool AddEvent(const std::string& name, double time, const std::string& session) = 0;
  virtual std::optional<std::string> UserId() = 0;
  // Refused once there is one.
  virtual bool SetUserId(const std::string& id) = 0;
  // The path's names joined by '/'; the caller has checked that none holds one.
  virtual bool SetValue(const std::string& path, std::int64_t value) = 0;
  virtual bool AddFeedback(const std::string& message, const std::string& labelsJson,
                           double time) = 0;

  struct EventCount {
    std::string name;
    std::int64_t count;
    bool operator==(const EventCount&) const = default;
  };
  struct Value {
    std::string path;
    std::int64_t value;
    bool operator==(const Value&) const = default;
  };
  struct Feedback {
    std::string message;
    std::string labels;
    double time;
    bool operator==(const Feedback&) const = default;
  };
  // Each read is all the rows, or why the records cannot be read.
  // Names in order of first appearance.
  virtual engine::Result<std::vector<EventCount>> EventCounts() = 0;
  virtual engine::Result<std::vector<std::string>> EventNames() = 0;
  // Paths that start with `prefix` (as text, no patterns), in byte order.
  virtual engine::Result<std::vector<Value>> Values(const std::string& prefix) = 0;
  virtual engine::Result<std::vector<Feedback>> FeedbackMessages() = 0;
};

// The store this build keeps the backend in.
std::unique_ptr<BackendStore> MakeBackendStore();

}  // namespace services
