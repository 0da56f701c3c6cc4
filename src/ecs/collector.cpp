/*
 * Subscribes to the groups of its triggers and holds the entities they report until it is cleared.
 * Collect sends on only entities whose slot is unmarked; CollectNew then marks, retains and lists
 * them, and Clear undoes all three. Deactivating stops new arrivals but keeps what was gathered.
 */
#include "ecs/collector.h"

namespace ecs {

Collector::Collector(std::vector<Trigger> triggers) : triggers_(std::move(triggers)) {
  Activate();
}

Collector::~Collector() {
  Deactivate();
  Clear();
}

void Collector::Activate() {
  if (active_) return;
  active_ = true;
  // Once per group, with every event wanted from it; replacements count as additions.
  std::vector<Group*> seen;
  for (const Trigger& t : triggers_) {
    bool known = false;
    for (Group* g : seen) known = known || g == t.group;
    if (known) continue;
    seen.push_back(t.group);
    std::uint8_t wanted = 0;
    for (const Trigger& u : triggers_) {
      if (u.group != t.group) continue;
      // Added and Removed triggers on one group end up as a single subscription with both bits
      // set.
      if (u.event != GroupEvent::Removed) wanted |= Group::kWantsAdded;
      if (u.event != GroupEvent::Added) wanted |= Group::kWantsRemoved;
    }
    t.group->AddCollector(this, wanted);
  }
}

void Collector::Deactivate() {
  if (!active_) return;
  active_ = false;
  for (const Trigger& t : triggers_) t.group->RemoveCollector(this);
}

void Collector::Clear() {
  for (Entity* e : entities_) {
    collected_[static_cast<std::size_t>(e->slot())] = 0;
    e->Release();
  }
  entities_.clear();
  count_ = 0;
}

void Collector::CollectNew(Entity& entity) {
  const auto slot = static_cast<std::size_t>(entity.slot());
  if (slot >= collected_.size()) collected_.resize(slot + 1, 0);
  collected_[slot] = 1;
  entity.Retain();
  entities_.push_back(&entity);
  // Only the first arrival after a clear raises the bit.
  if (count_++ == 0) pending_.Raise();
}

}  // namespace ecs
