#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "platform/services/outbox_item.h"
#include "platform/services/sqlite.h"

namespace services {

// What waits to be sent to the game's server, in the order it was made, kept in the
// backend's SQLite file (table "outbox") so that a game that is killed sends it at its next
// start. Each item is the JSON it is sent as, its ids made by the game, so that sending it
// twice stores it once. Safe to use from several threads.
class Outbox {
 public:
  using Kind = OutboxKind;
  using Item = OutboxItem;
  struct Added {
    bool ok = false;
    std::size_t droppedEvents = 0;  // the oldest, to keep within the bound
  };

  explicit Outbox(std::size_t maxEvents) : maxEvents_(maxEvents) {}

  // An empty path keeps the items in memory.
  engine::DependencyStatus Open(const std::filesystem::path& path);
  std::string lastError();

  // All in one transaction, or none.
  Added Add(const std::vector<std::pair<Kind, std::string>>& items);
  // The head of the queue as one request: up to `maxEvents` events in a row, or one score
  // write or feedback message. Empty when nothing waits (or the store cannot be read).
  std::vector<Item> Next(std::size_t maxEvents);
  bool Remove(const std::vector<Item>& items);
  std::size_t Size();

 private:
  std::mutex mutex_;
  SqliteDatabase db_;
  std::size_t maxEvents_;
  bool open_ = false;
};

}  // namespace services
