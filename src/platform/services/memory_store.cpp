/*
 * Keeps events, values, feedback and the user id in memory, so they are gone when the store is.
 * Opening for use succeeds whatever the path, and the queries build fresh lists from what the
 * writers stored. A call that fails leaves its reason in lastError_.
 */
#include "platform/services/memory_store.h"

#include <algorithm>

namespace services {

engine::DependencyStatus MemoryStore::Open(const std::filesystem::path&) {
  return engine::DependencyStatus::Available;
}

engine::DependencyStatus MemoryStore::OpenReadOnly(const std::filesystem::path&) {
  lastError_ = "this build keeps the backend in memory and reads no database file";
  return engine::DependencyStatus::UnavailableOther;
}

bool MemoryStore::AddEvent(const std::string& name, double time, const std::string& session) {
  events_.push_back({name, time, session});
  return true;
}

bool MemoryStore::SetUserId(const std::string& id) {
  // The first id stays: a second call fails even with the same id.
  if (userId_) {
    lastError_ = "there is a user id already";
    return false;
  }
  userId_ = id;
  return true;
}

bool MemoryStore::SetValue(const std::string& path, std::int64_t value) {
  // A later write to the same path replaces the earlier value, even with a lower one.
  values_[path] = value;
  return true;
}

bool MemoryStore::AddFeedback(const std::string& message, const std::string& labelsJson,
                              double time) {
  feedback_.push_back({message, labelsJson, time});
  return true;
}

engine::Result<std::vector<MemoryStore::EventCount>> MemoryStore::EventCounts() {
  std::vector<EventCount> out;
  for (const Event& e : events_) {
    // Names are listed in order of first appearance: a, b, a gives a with 2, then b with 1.
    auto seen =
        std::find_if(out.begin(), out.end(), [&](const auto& c) { return c.name == e.name; });
    if (seen == out.end()) {
      out.push_back({e.name, 1});
    } else {
      ++seen->count;
    }
  }
  return out;
}

engine::Result<std::vector<std::string>> MemoryStore::EventNames() {
  std::vector<std::string> out;
  // One entry for each event, so repeated names stay.
  for (const Event& e : events_) out.push_back(e.name);
  return out;
}

engine::Result<std::vector<MemoryStore::Value>> MemoryStore::Values(const std::string& prefix) {
  std::vector<Value> out;
  // Keys are sorted, so matches form one run. The prefix is plain text: "a/1" also finds "a/10".
  for (auto it = values_.lower_bound(prefix);
       it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    out.push_back({it->first, it->second});
  }
  return out;
}

}  // namespace services
