#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/outbox_item.h"

namespace services {

// Texts by key that outlive the visit (in the browser, localStorage). Writes may be refused
// (storage full or denied).
class KeptTexts {
 public:
  virtual ~KeptTexts() = default;
  // Every key that starts with `prefix`, with its text.
  virtual std::vector<std::pair<std::string, std::string>> Load(std::string_view prefix) = 0;
  virtual bool Set(const std::string& key, const std::string& text) = 0;
  virtual void Remove(const std::string& key) = 0;
};

// The outbox where there is no database: what waits is held in memory, in order, and each
// item is also kept under a key of its own ("slidelab_server_outbox_<seq>", the kind, a
// colon and the JSON) so that a visit that ends sends it at the next. The same rules as the
// database's: bounded, oldest events dropped first; score writes and feedback always kept.
class KeptOutbox {
 public:
  static constexpr const char* kKeyPrefix = "slidelab_server_outbox_";

  struct Added {
    std::size_t droppedEvents = 0;
    bool kept = true;  // false: storage refused an item, which is then held for this visit only
  };

  KeptOutbox(KeptTexts& texts, std::size_t maxEvents);

  Added Add(OutboxKind kind, std::string body);
  // As Outbox::Next: up to `maxEvents` events in a row, or one score write or feedback message.
  std::vector<OutboxItem> Next(std::size_t maxEvents) const;
  void Remove(const std::vector<OutboxItem>& items);
  std::size_t Size() const { return items_.size(); }

 private:
  KeptTexts& texts_;
  std::size_t maxEvents_;
  std::size_t events_ = 0;
  std::int64_t nextSeq_ = 1;
  std::deque<OutboxItem> items_;
};

}  // namespace services
