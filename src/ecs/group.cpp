#include "ecs/group.h"

#include <algorithm>
#include <string>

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
  observers_.push_back(observer);
}

void Group::RemoveObserver(GroupObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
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
    if (AddSilently(entity)) {
      for (GroupObserver* o : observers_) o->OnEntityAdded(*this, entity, index, record);
    }
  } else {
    RemoveEntity(entity, index, record);
  }
}

void Group::RemoveEntity(Entity& entity, int index, const void* record) {
  if (RemoveSilently(entity)) {
    for (GroupObserver* o : observers_) o->OnEntityRemoved(*this, entity, index, record);
  }
}

bool Group::AddSilently(Entity& entity) {
  if (!entity.isEnabled() || ContainsEntity(entity)) return false;
  const auto slot = static_cast<std::size_t>(entity.slot());
  if (slot >= positions_.size()) positions_.resize(slot + 1, -1);
  positions_[slot] = static_cast<int>(entities_.size());
  entities_.push_back(&entity);
  slots_.push_back(entity.slot());
  return true;
}

bool Group::RemoveSilently(Entity& entity) {
  if (!ContainsEntity(entity)) return false;
  const auto slot = static_cast<std::size_t>(entity.slot());
  const auto position = static_cast<std::size_t>(positions_[slot]);
  const int lastSlot = slots_.back();
  entities_[position] = entities_.back();
  slots_[position] = lastSlot;
  positions_[static_cast<std::size_t>(lastSlot)] = static_cast<int>(position);
  entities_.pop_back();
  slots_.pop_back();
  positions_[slot] = -1;
  return true;
}

}  // namespace ecs
