#pragma once

// How a group follows the changes of its context's entities and tells its observers. Only
// the context and the group itself call these, so only they need the collectors' code.

#include "ecs/collector.h"
#include "ecs/group.h"

namespace ecs {

// A member always has a membership record; the records of further indexes grow here.
inline void Group::File(std::size_t filing, Entity& entity, IndexBucket& bucket) {
  const auto slot = static_cast<std::size_t>(entity.slot());
  if (filing != 0 && slot >= moreFilings_[filing - 1].size()) [[unlikely]]
    moreFilings_[filing - 1].resize(slot + 1);
  Member& record = FilingOf(filing, slot);
  record.bucket = &bucket;
  record.place = static_cast<std::uint32_t>(bucket.entities.size());
  bucket.entities.push_back(&entity);
}

// The bucket's last entity fills the gap.
inline void Group::Unfile(std::size_t filing, const Entity& entity) {
  Member& record = FilingOf(filing, static_cast<std::size_t>(entity.slot()));
  if (!record.bucket) [[unlikely]]
    return;
  IndexBucket& bucket = *record.bucket;
  Entity* last = bucket.entities.back();
  bucket.entities[record.place] = last;
  FilingOf(filing, static_cast<std::size_t>(last->slot())).place = record.place;
  bucket.entities.pop_back();
  record.bucket = nullptr;
}

inline void Group::NotifyAdded(Entity& entity, int index, const void* record) {
  for (const Observer& o : observers_) {
    if (o.collector) {
      if (o.wanted & kWantsAdded) o.collector->Collect(entity);
    } else if (o.filer) {
      File(o.filing, entity,
           o.filer->BucketFor(index == o.keyed ? record : entity.GetComponent(o.keyed)));
    } else {
      TellAdded(*o.observer, entity, index, record);
    }
  }
}

inline void Group::NotifyRemoved(Entity& entity, int index, const void* record) {
  for (const Observer& o : observers_) {
    if (o.collector) {
      if (o.wanted & kWantsRemoved) o.collector->Collect(entity);
    } else if (o.filer) {
      Unfile(o.filing, entity);
    } else {
      TellRemoved(*o.observer, entity, index, record);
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
    } else if (o.filer) {
      // Unfiled, then filed anew, as a removal and an addition would leave both buckets.
      if (index == o.keyed) {
        IndexBucket& bucket = o.filer->BucketFor(next);
        Unfile(o.filing, entity);
        File(o.filing, entity, bucket);
      }
    } else {
      TellUpdated(*o.observer, entity, index, previous, next);
    }
  }
}

inline void Group::RemoveEntity(Entity& entity, int index, const void* record) {
  if (RemoveSilently(entity)) NotifyRemoved(entity, index, record);
}

}  // namespace ecs
