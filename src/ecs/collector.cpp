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
  std::vector<Group*> seen;
  for (const Trigger& t : triggers_) {
    bool known = false;
    for (Group* g : seen) known = known || g == t.group;
    if (known) continue;
    seen.push_back(t.group);
    t.group->AddObserver(this);
  }
}

void Collector::Deactivate() {
  if (!active_) return;
  active_ = false;
  for (const Trigger& t : triggers_) t.group->RemoveObserver(this);
}

void Collector::Clear() {
  for (Entity* e : entities_) {
    collected_[static_cast<std::size_t>(e->slot())] = 0;
    e->Release();
  }
  entities_.clear();
  count_ = 0;
}

bool Collector::Wants(const Group& group, bool added) const {
  for (const Trigger& t : triggers_) {
    if (t.group != &group) continue;
    if (t.event == GroupEvent::AddedOrRemoved) return true;
    if ((t.event == GroupEvent::Added) == added) return true;
  }
  return false;
}

void Collector::Collect(Entity& entity) {
  const auto slot = static_cast<std::size_t>(entity.slot());
  if (slot >= collected_.size()) collected_.resize(slot + 1, 0);
  if (collected_[slot]) return;
  collected_[slot] = 1;
  entity.Retain();
  entities_.push_back(&entity);
  if (count_++ == 0) pending_.Raise();
}

}  // namespace ecs
