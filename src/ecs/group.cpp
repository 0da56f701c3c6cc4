#include "ecs/group.h"

#include <algorithm>
#include <string>

#include "ecs/group_upkeep.h"

namespace ecs {

Group::Group(Matcher matcher) : matcher_(std::move(matcher)) {
  const std::vector<int>& indices = matcher_.indices();
  roles_.assign(indices.empty() ? 0 : static_cast<std::size_t>(indices.back()) + 1, 0);
  for (int i : matcher_.allOf()) roles_[static_cast<std::size_t>(i)] |= kAllOf;
  for (int i : matcher_.noneOf()) roles_[static_cast<std::size_t>(i)] |= kNoneOf;
  masked_ = indices.empty() || (indices.front() >= 0 && indices.back() < 64);
  if (!masked_) return;
  auto mask = [](const std::vector<int>& part) {
    std::uint64_t bits = 0;
    for (int i : part) bits |= std::uint64_t{1} << i;
    return bits;
  };
  allMask_ = mask(matcher_.allOf());
  anyMask_ = mask(matcher_.anyOf());
  noneMask_ = mask(matcher_.noneOf());
}

Entity* Group::GetSingleEntityBase() const {
  if (entities_.empty()) return nullptr;
  if (entities_.size() == 1) return entities_.front();
  std::string list;
  for (const Entity* e : entities_) list += "\n" + e->ToString();
  throw EcsError("Cannot get the single entity from " + matcher_.ToString() + "!\nGroup contains " +
                     std::to_string(entities_.size()) + " entities:" + list,
                 "Make sure a matcher will only ever match one entity.");
}

void Group::AddObserver(GroupObserver* observer) {
  observers_.push_back({observer, nullptr, 0});
}

void Group::RemoveObserver(GroupObserver* observer) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.observer == observer; }),
                   observers_.end());
}

void Group::AddCollector(Collector* collector, std::uint8_t wanted) {
  observers_.push_back({nullptr, collector, wanted});
}

void Group::RemoveCollector(Collector* collector) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.collector == collector; }),
                   observers_.end());
}

void Group::HandleEntitySilently(Entity& entity) {
  if (Matches(entity)) {
    AddSilently(entity);
  } else {
    RemoveSilently(entity);
  }
}

void Group::HandleEntity(Entity& entity, int index, const void* record) {
  if (Matches(entity)) {
    if (AddSilently(entity)) NotifyAdded(entity, index, record);
  } else {
    RemoveEntity(entity, index, record);
  }
}

}  // namespace ecs
