#pragma once

// How a group follows the changes of its context's entities and tells its observers. Only
// the context and the group itself call these, so only they need the collectors' code.

#include "ecs/collector.h"
#include "ecs/group.h"

namespace ecs {

inline void Group::NotifyAdded(Entity& entity, int index, const void* record) {
  for (const Observer& o : observers_) {
    if (o.collector) {
      if (o.wanted & kWantsAdded) o.collector->Collect(entity);
    } else {
      o.observer->OnEntityAdded(*this, entity, index, record);
    }
  }
}

inline void Group::NotifyRemoved(Entity& entity, int index, const void* record) {
  for (const Observer& o : observers_) {
    if (o.collector) {
      if (o.wanted & kWantsRemoved) o.collector->Collect(entity);
    } else {
      o.observer->OnEntityRemoved(*this, entity, index, record);
    }
  }
}

inline void Group::HandleAddition(Entity& entity, int index, const void* record) {
  if (ContainsEntity(entity)) {
    if (Is(index, kNoneOf)) HandleEntity(entity, index, record);
    return;
  }
  // Not a member and still not matching: nothing changes.
  if (Matches(entity) && AddSilently(entity)) NotifyAdded(entity, index, record);
}

inline void Group::HandleRemoval(Entity& entity, int index, const void* record) {
  if (ContainsEntity(entity)) {
    if (Is(index, kAllOf)) {
      RemoveEntity(entity, index, record);
      return;
    }
  } else if (!Is(index, kNoneOf)) {
    // A component going cannot make an entity match that did not.
    return;
  }
  HandleEntity(entity, index, record);
}

// A replacement counts as an addition for the collectors.
inline void Group::UpdateEntity(Entity& entity, int index, const void* previous, const void* next) {
  if (observers_.empty() || !ContainsEntity(entity)) return;
  for (const Observer& o : observers_) {
    if (o.collector) {
      if (o.wanted & kWantsAdded) o.collector->Collect(entity);
    } else {
      o.observer->OnEntityUpdated(*this, entity, index, previous, next);
    }
  }
}

inline void Group::RemoveEntity(Entity& entity, int index, const void* record) {
  if (RemoveSilently(entity)) NotifyRemoved(entity, index, record);
}

}  // namespace ecs
