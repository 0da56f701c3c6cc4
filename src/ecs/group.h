#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ecs/entity.h"
#include "ecs/entity_span.h"
#include "ecs/matcher.h"

namespace ecs {

class Collector;
class Group;

// Told of every change of a group's membership and of replacements on its members. While
// it is told, an observer may make groups and add or remove observers: each change is told
// to the observers there when it began, less any removed before their turn.
class GroupObserver {
 public:
  virtual ~GroupObserver() = default;
  virtual void OnEntityAdded(Group&, Entity&, int /*index*/, const void* /*record*/) {}
  virtual void OnEntityRemoved(Group&, Entity&, int /*index*/, const void* /*record*/) {}
  virtual void OnEntityUpdated(Group&, Entity&, int /*index*/, const void* /*previous*/,
                               const void* /*next*/) {}
};

// The entities an index files under one key.
struct IndexBucket {
  std::vector<Entity*> entities;
};

// An index its group keeps up to date itself, in the same pass that changes the group's
// membership: the group files and unfiles, and asks the index only for the bucket of a key.
class IndexFiler {
 public:
  explicit IndexFiler(int componentIndex) : componentIndex_(componentIndex) {}
  virtual ~IndexFiler() = default;
  // The component whose record gives the key.
  int componentIndex() const { return componentIndex_; }
  // The bucket for the key of a record of that component, made if it is new.
  virtual IndexBucket& BucketFor(const void* record) = 0;

 private:
  int componentIndex_;
};

// The entities of one context that match a matcher, kept up to date on every add,
// replace and remove. Member order is not meaningful; copy before changing membership.
class Group {
 public:
  explicit Group(Matcher matcher);
  virtual ~Group() = default;
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

  const Matcher& matcher() const { return matcher_; }
  int count() const { return static_cast<int>(entities_.size()); }
  bool empty() const { return entities_.empty(); }
  bool ContainsEntity(const Entity& entity) const {
    const auto slot = static_cast<std::size_t>(entity.slot());
    return slot < members_.size() && members_[slot].position >= 0;
  }
  const std::vector<Entity*>& entities() const { return entities_; }
  void CopyTo(std::vector<Entity*>& buffer) const {
    buffer.assign(entities_.begin(), entities_.end());
  }
  // The one member, or null; two or more members is an error.
  Entity* GetSingleEntityBase() const;

  void AddObserver(GroupObserver* observer);
  void RemoveObserver(GroupObserver* observer);
  // Files the current members at once; from then on the index is told in its turn among
  // the observers.
  void AddIndex(IndexFiler* filer);
  void RemoveIndex(IndexFiler* filer);

  // Called by the context; defined in group_upkeep.h, which knows the collectors.
  void HandleEntitySilently(Entity& entity);
  void HandleEntity(Entity& entity, int index, const void* record);
  // The same for a change known to be the addition or the removal of the component at the
  // index, which settles most cases without asking the matcher.
  inline void HandleAddition(Entity& entity, int index, const void* record);
  inline void HandleRemoval(Entity& entity, int index, const void* record);
  inline void UpdateEntity(Entity& entity, int index, const void* previous, const void* next);
  inline void RemoveEntity(Entity& entity, int index, const void* record);

 private:
  friend class Collector;

  enum Role : std::uint8_t { kAllOf = 1, kNoneOf = 2 };
  // Which events a collector wants from this group.
  enum Wanted : std::uint8_t { kWantsAdded = 1, kWantsRemoved = 2 };
  // Observers are told in the order they came; a collector is called directly, without a
  // virtual call, and only for the events it wants from this group, and an index is filed
  // by the group itself.
  struct Observer {
    GroupObserver* observer;
    Collector* collector;
    IndexFiler* filer;
    int keyed;             // the index's component
    std::uint16_t filing;  // which of the group's filings the index uses
    std::uint8_t wanted;
  };
  // By entity slot: where a member stands in entities_, and where the group's first index
  // has filed it, side by side so that joining and leaving touch one record.
  struct Member {
    IndexBucket* bucket = nullptr;
    std::uint32_t place = 0;  // in the bucket
    int position = -1;        // in entities_; -1 when not a member
  };

  void AddCollector(Collector* collector, std::uint8_t wanted);
  void RemoveCollector(Collector* collector);
  // Changes of the observer list that are safe while the list is walked: an addition
  // never moves the entries a walk is reading, and a removal then only silences its entry.
  void AppendObserver(const Observer& observer);
  template <class Which>
  void DropObservers(Which which);
  // A plain observer told, counted so that the list's changes know a walk may be under way.
  // Out of line, so that the walks stay as small as they were without the count.
  [[gnu::noinline]] void TellAdded(GroupObserver& observer, Entity& entity, int index,
                                   const void* record);
  [[gnu::noinline]] void TellRemoved(GroupObserver& observer, Entity& entity, int index,
                                     const void* record);
  [[gnu::noinline]] void TellUpdated(GroupObserver& observer, Entity& entity, int index,
                                     const void* previous, const void* next);
  inline void NotifyAdded(Entity& entity, int index, const void* record);
  inline void NotifyRemoved(Entity& entity, int index, const void* record);
  // The record of the slot that holds the filing; the first index's is the membership record.
  Member& FilingOf(std::size_t filing, std::size_t slot) {
    return filing == 0 ? members_[slot] : moreFilings_[filing - 1][slot];
  }
  [[gnu::always_inline]] inline void File(std::size_t filing, Entity& entity, IndexBucket& bucket);
  [[gnu::always_inline]] inline void Unfile(std::size_t filing, const Entity& entity);

  bool Is(int index, Role role) const {
    return static_cast<std::size_t>(index) < roles_.size() &&
           (roles_[static_cast<std::size_t>(index)] & role);
  }
  // The matcher's test; a word of bits when every index it names is below 64.
  bool Matches(const Entity& entity) const {
    if (!masked_) return matcher_.Matches(entity);
    const std::uint64_t bits = entity.lowComponentBits();
    return (bits & allMask_) == allMask_ && (anyMask_ == 0 || (bits & anyMask_) != 0) &&
           (bits & noneMask_) == 0;
  }
  // Rare, and out of line so that it does not crowd the notifications it is inlined into.
  [[gnu::noinline]] void GrowMembers(std::size_t size);
  bool AddSilently(Entity& entity) {
    if (!entity.isEnabled() || ContainsEntity(entity)) return false;
    const auto slot = static_cast<std::size_t>(entity.slot());
    if (slot >= members_.size()) [[unlikely]]
      GrowMembers(slot + 1);
    members_[slot].position = static_cast<int>(entities_.size());
    entities_.push_back(&entity);
    slots_.push_back(static_cast<int>(slot));
    return true;
  }
  // The last member fills the gap; its slot is read beside it rather than from the entity,
  // which is likely far from the cache.
  bool RemoveSilently(Entity& entity) {
    if (!ContainsEntity(entity)) return false;
    const auto slot = static_cast<std::size_t>(entity.slot());
    const int position = members_[slot].position;
    const int lastSlot = slots_.back();
    entities_[static_cast<std::size_t>(position)] = entities_.back();
    slots_[static_cast<std::size_t>(position)] = lastSlot;
    members_[static_cast<std::size_t>(lastSlot)].position = position;
    entities_.pop_back();
    slots_.pop_back();
    members_[slot].position = -1;
    return true;
  }

  Matcher matcher_;
  bool masked_ = false;
  std::uint64_t allMask_ = 0;
  std::uint64_t anyMask_ = 0;
  std::uint64_t noneMask_ = 0;
  std::vector<std::uint8_t> roles_;  // by component index
  std::vector<Entity*> entities_;
  std::vector<int> slots_;       // of each member, beside entities_
  std::vector<Member> members_;  // by entity slot
  // The filings of any further indexes, by slot; only their bucket and place are used.
  std::vector<std::vector<Member>> moreFilings_;
  std::vector<IndexFiler*> filers_;  // in the order of their filings
  std::vector<Observer> observers_;
  // Lists outgrown while observers were told, kept for the walks still reading them.
  std::vector<std::vector<Observer>> outgrownObservers_;
  std::uint32_t telling_ = 0;  // plain observers being told
};

// A group whose members are known to be of one entity type.
template <class TEntity>
class TypedGroup : public Group {
 public:
  using Group::Group;

  EntitySpan<TEntity> typed() const { return EntitySpan<TEntity>(entities()); }
  auto begin() const { return typed().begin(); }
  auto end() const { return typed().end(); }
  TEntity* operator[](int i) const {
    return static_cast<TEntity*>(entities()[static_cast<std::size_t>(i)]);
  }
  TEntity* GetSingleEntity() const { return static_cast<TEntity*>(GetSingleEntityBase()); }
  void CopyTo(std::vector<TEntity*>& buffer) const {
    buffer.clear();
    for (Entity* e : entities()) buffer.push_back(static_cast<TEntity*>(e));
  }
};

}  // namespace ecs
