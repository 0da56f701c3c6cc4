#include "ecs/group.h"

#include <algorithm>
#include <string>

namespace ecs {

Group::Group(Matcher matcher) : matcher_(std::move(matcher)) {
  const std::vector<int>& indices = matcher_.indices();
  roles_.assign(indices.empty() ? 0 : static_cast<std::size_t>(indices.back()) + 1, 0);
  for (int i : matcher_.allOf()) roles_[static_cast<std::size_t>(i)] |= kAllOf;
  for (int i : matcher_.noneOf()) roles_[static_cast<std::size_t>(i)] |= kNoneOf;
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
  if (matcher_.Matches(entity)) {
    AddSilently(entity);
  } else {
    RemoveSilently(entity);
  }
}

void Group::HandleEntity(Entity& entity, int index, const void* record) {
  if (matcher_.Matches(entity)) {
    if (AddSilently(entity)) {
      for (GroupObserver* o : observers_) o->OnEntityAdded(*this, entity, index, record);
    }
  } else {
    RemoveEntity(entity, index, record);
  }
}

void Group::UpdateEntity(Entity& entity, int index, const void* previous, const void* next) {
  if (!ContainsEntity(entity)) return;
  for (GroupObserver* o : observers_) o->OnEntityUpdated(*this, entity, index, previous, next);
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
  return true;
}

bool Group::RemoveSilently(Entity& entity) {
  if (!ContainsEntity(entity)) return false;
  const auto slot = static_cast<std::size_t>(entity.slot());
  const int position = positions_[slot];
  Entity* last = entities_.back();
  entities_[static_cast<std::size_t>(position)] = last;
  positions_[static_cast<std::size_t>(last->slot())] = position;
  entities_.pop_back();
  positions_[slot] = -1;
  return true;
}

}  // namespace ecs
