#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ecs/group.h"
#include "ecs/pending_bit.h"

namespace ecs {

enum class GroupEvent { Added, Removed, AddedOrRemoved };

// Gathers, as a set in order of first arrival, the entities for which one of its triggers
// fired. A replaced component counts as added again. Collected entities are retained so
// that none is reused before the collector is cleared. Its groups call it directly.
class Collector final {
 public:
  struct Trigger {
    Group* group;
    GroupEvent event;
  };

  explicit Collector(std::vector<Trigger> triggers);
  ~Collector();
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  void Activate();
  void Deactivate();
  const std::vector<Entity*>& entities() const { return entities_; }
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  const int* countAddress() const { return &count_; }
  // Where the collector reports that it has filled, so that a schedule passes over idle
  // systems without looking at each one.
  void SetPending(const PendingBit& pending) {
    pending_ = pending;
    if (count_ != 0) pending_.Raise();
  }
  void Clear();

 private:
  friend class Group;

  // An entity already collected needs no more work.
  void Collect(Entity& entity) {
    if (!Collected(entity)) CollectNew(entity);
  }
  void CollectNew(Entity& entity);
  bool Collected(const Entity& e) const {
    const auto slot = static_cast<std::size_t>(e.slot());
    return slot < collected_.size() && collected_[slot];
  }

  std::vector<Trigger> triggers_;
  std::vector<Entity*> entities_;
  std::vector<std::uint8_t> collected_;  // by entity slot
  int count_ = 0;                        // entities_.size(), read with one load
  bool active_ = false;
  PendingBit pending_;
};

}  // namespace ecs
