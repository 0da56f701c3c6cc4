/*
 * Answers questions about an entity's component slots, empties them and ends the entity's life,
 * with the error paths of those operations kept apart. Presence is recorded by the slot pointer,
 * by a bit for indices below 64 and by a count, and these must change together. Records are
 * borrowed from the context and go back to it after removal. Destroying strips the components
 * first, then disables the entity and tells the context.
 */
#include "ecs/entity.h"

#include <bit>

#include "ecs/context.h"

namespace ecs {

// An empty list gives true here, but false in HasAnyComponent.
bool Entity::HasComponents(const std::vector<int>& indices) const {
  for (int i : indices) {
    if (!HasComponent(i)) return false;
  }
  return true;
}

bool Entity::HasAnyComponent(const std::vector<int>& indices) const {
  for (int i : indices) {
    if (HasComponent(i)) return true;
  }
  return false;
}

std::vector<int> Entity::GetComponentIndices() const {
  std::vector<int> out;
  for (int i = 0; i < totalComponents(); ++i) {
    if (HasComponent(i)) out.push_back(i);
  }
  return out;
}

void Entity::FailMissing(int index) const {
  throw EcsError("Cannot get component '" + ComponentName(index) + "' from " + ToString() + "!",
                 "You should check if an entity has the component before getting it.");
}

void Entity::FailAdd(int index, void* record) const {
  // For a destroyed entity this throws and has already given the record back, so the return below
  // cannot happen twice.
  RequireEnabled("add", index, record);
  context_->ReturnRecord(index, record);
  throw EcsError("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                 "You should check if an entity already has the component before adding it or use "
                 "entity.ReplaceComponent().");
}

void Entity::FailRemove(int index) const {
  // Rules out a destroyed entity first, so that the error below speaks only of an absent
  // component.
  RequireEnabled("remove", index, nullptr);
  throw EcsError("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                 "You should check if an entity has the component before removing it.");
}

void Entity::FailRelease() const {
  throw EcsError("Cannot release " + ToString() + "!", "The entity is not retained.");
}

void Entity::Released() {
  context_->OnEntityReleased(*this);
}

void Entity::RemoveAllComponents() {
  // With nothing to remove, even a destroyed entity passes without an error.
  if (componentCount_ == 0) return;
  RequireEnabled("remove", 0, nullptr);
  // In index order; the presence bits find the next one below 64, read afresh after each
  // removal since an observer may change the entity.
  auto removeAt = [this](int i) {
    void* previous = records()[i];
    // The slot, bit and count are updated before observers hear of it, so they see the component
    // as absent. The record goes back last because observers are still handed it.
    SetSlot(i, nullptr);
    --componentCount_;
    if (context_->Watched(i)) context_->OnComponentRemoved(*this, i, previous);
    context_->ReturnRecord(i, previous);
  };
  for (int i = 0; i < 64;) {
    // Masks off the indices already passed. With bits 1 and 4 set, the first pass removes 1 and
    // moves i to 2, and the next finds 4. After index 63 the loop ends, so the shift never reaches
    // 64.
    const std::uint64_t ahead = present_ & (~std::uint64_t{0} << i);
    if (ahead == 0) break;
    i = std::countr_zero(ahead);
    removeAt(i++);
  }
  // Slots from 64 up have no bits and are read one by one, until the count says none are left.
  for (int i = 64; i < totalComponents_ && componentCount_ > 0; ++i) {
    if (records()[i]) removeAt(i);
  }
}

void Entity::Destroy() {
  if (!enabled_) {
    throw EcsError("Cannot destroy " + ToString() + "!", "The entity was destroyed already.");
  }
  // Must come before the flag is cleared, since removal throws on a disabled entity that still has
  // components.
  RemoveAllComponents();
  enabled_ = false;
  context_->OnEntityDestroyed(*this);
}

std::string Entity::ToString() const {
  std::string out = "Entity_" + std::to_string(creationIndex()) + "(";
  bool first = true;
  for (int i = 0; i < totalComponents(); ++i) {
    if (!HasComponent(i)) continue;
    if (!first) out += ", ";
    out += ComponentName(i);
    first = false;
  }
  return out + ")";
}

int Entity::creationIndex() const {
  return context_->creationIndices_[static_cast<std::size_t>(slot_)];
}

void Entity::Reactivate(int creationIndex) {
  context_->creationIndices_[static_cast<std::size_t>(slot_)] = creationIndex;
  enabled_ = true;
}

std::string Entity::ComponentName(int index) const {
  const auto& names = context_->info().componentNames;
  // An unknown index is given as its number, so error texts can be built for bad indices too.
  if (index >= 0 && index < static_cast<int>(names.size())) {
    return std::string(names[static_cast<std::size_t>(index)]);
  }
  return std::to_string(index);
}

void Entity::FailNotEnabled(const char* action, int index, void* record) const {
  const bool known = index >= 0 && index < totalComponents();
  // Tested before the range, so a destroyed entity is reported as such even when the index is also
  // bad.
  if (!enabled_) {
    if (known && record) context_->ReturnRecord(index, record);
    throw EcsError("Cannot " + std::string(action) + " component '" + ComponentName(index) +
                       "' on " + ToString() + "!",
                   "The entity is not enabled: it was destroyed.");
  }
  throw EcsError("Component index " + std::to_string(index) + " is out of range for context '" +
                     std::string(context_->name()) + "'!",
                 "");
}

void* Entity::TakeRecord(int index) {
  return context_->TakeRecord(index);
}

}  // namespace ecs
