#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/component_info.h"
#include "ecs/entity.h"
#include "ecs/entity_index.h"
#include "ecs/group.h"
#include "ecs/matcher.h"
#include "ecs/record_pool.h"

namespace ecs {

// How a context makes entities of its type in memory it provides. An entity type adds
// accessors only, so every type has the layout of Entity.
struct EntityLayout {
  Entity* (*construct)(void* where);
};

// A pool of entities of one type with their component pools, groups and indexes.
class Context {
 public:
  Context(const ContextInfo& info, EntityLayout layout,
          std::function<Group*(const Matcher&)> makeGroup);
  virtual ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const ContextInfo& info() const { return info_; }
  std::string_view name() const { return info_.name; }
  int totalComponents() const { return info_.totalComponents(); }

  Entity& CreateEntityBase();
  // Live entities in creation order.
  const std::vector<Entity*>& GetEntitiesBase();
  int count() const { return liveCount_; }
  bool HasEntity(const Entity& entity) const;
  void DestroyAllEntities();

  Group& GetGroupBase(const Matcher& matcher);
  // The cached group of all entities with one component (used for unique components).
  Group& GroupOf(int index);

  void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
  IEntityIndex& GetEntityIndex(std::string_view name) const;

  int reusableEntitiesCount() const { return static_cast<int>(reusable_.size()); }
  int retainedEntitiesCount() const { return retainedCount_; }

 private:
  friend class Entity;

  Entity* MakeEntity();
  void* TakeRecord(int index) { return recordPools_[static_cast<std::size_t>(index)].Take(); }
  void ReturnRecord(int index, void* record) {
    if (!isFlag_[static_cast<std::size_t>(index)]) {
      recordPools_[static_cast<std::size_t>(index)].Return(record);
    }
  }
  // Whether any group looks at the component; changes of the others need no notification.
  bool Watched(int index) const {
    if (index < 64) return (watchedLow_ >> index) & 1u;
    return !groupsForIndex_[static_cast<std::size_t>(index)].empty();
  }
  void OnComponentAdded(Entity& e, int index, const void* record);
  void OnComponentRemoved(Entity& e, int index, const void* record);
  void OnComponentReplaced(Entity& e, int index, const void* previous, const void* next);
  void OnEntityDestroyed(Entity& e);
  void OnEntityReleased(Entity& e);
  // Appends without freeing the old storage, which a walk of the list may be reading.
  void AppendGroup(std::vector<Group*>& list, Group* group);

  const ContextInfo& info_;
  EntityLayout layout_;
  std::size_t entityStride_;  // the entity and its table of record pointers
  std::function<Group*(const Matcher&)> makeGroup_;

  std::vector<std::unique_ptr<std::byte[]>> entityBlocks_;
  std::byte* blockNext_ = nullptr;
  std::byte* blockEnd_ = nullptr;
  std::vector<Entity*> allEntities_;  // every entity object ever made
  // By entity slot, kept here so that the entity itself stays small.
  std::vector<int> creationIndices_;
  std::vector<int> listPositions_;  // in entities_
  std::vector<Entity*> entities_;   // live, creation order; null = destroyed
  int holes_ = 0;
  int liveCount_ = 0;
  std::vector<Entity*> reusable_;
  int retainedCount_ = 0;
  int nextCreationIndex_ = 0;

  std::vector<RecordPool> recordPools_;
  std::vector<char> isFlag_;  // by component index: flags share one record and need no pool
  std::unordered_map<Matcher, std::unique_ptr<Group>, MatcherHash> groups_;
  // Groups without all-of or any-of parts, which may still hold an entity that has lost
  // every component.
  std::vector<Group*> noneOnlyGroups_;
  std::vector<std::vector<Group*>> groupsForIndex_;
  std::uint64_t watchedLow_ = 0;  // a bit for each of the first 64 with a group
  // Lists of groups outgrown while they may have been walked: an observer told of a change
  // may make groups. Groups stay for the context's life, so these add up to less than the
  // lists themselves.
  std::vector<std::vector<Group*>> outgrownGroupLists_;
  std::vector<Group*> singleGroups_;
  std::vector<std::unique_ptr<IEntityIndex>> indexes_;
};

inline void Entity::AddComponent(int index, void* record) {
  if (!enabled_ || static_cast<unsigned>(index) >= totalComponents_ || HasComponent(index))
      [[unlikely]] {
    FailAdd(index, record);
  }
  SetSlot(index, record);
  ++componentCount_;
  if (context_->Watched(index)) context_->OnComponentAdded(*this, index, record);
}

inline void Entity::ReplaceComponent(int index, void* record) {
  RequireEnabled("replace", index, record);
  void* previous = records()[index];
  if (!previous) {
    AddComponent(index, record);
    return;
  }
  SetSlot(index, record);
  // Replacing with the very same record still counts as a change.
  if (context_->Watched(index)) context_->OnComponentReplaced(*this, index, previous, record);
  if (previous != record) context_->ReturnRecord(index, previous);
}

inline void Entity::RemoveComponent(int index) {
  if (!enabled_ || static_cast<unsigned>(index) >= totalComponents_ || !HasComponent(index))
      [[unlikely]] {
    FailRemove(index);
  }
  void* previous = records()[index];
  SetSlot(index, nullptr);
  --componentCount_;
  if (context_->Watched(index)) context_->OnComponentRemoved(*this, index, previous);
  context_->ReturnRecord(index, previous);
}

// A context of one entity type.
template <class TEntity>
class TypedContext : public Context {
 public:
  explicit TypedContext(const ContextInfo& info)
      : Context(info, EntityLayout{[](void* where) {
                  return static_cast<Entity*>(::new (where) TEntity());
                }},
                [](const Matcher& m) { return static_cast<Group*>(new TypedGroup<TEntity>(m)); }) {
    static_assert(sizeof(TEntity) == sizeof(Entity) && alignof(TEntity) == alignof(Entity));
  }

  TEntity& CreateEntity() { return static_cast<TEntity&>(CreateEntityBase()); }
  TypedGroup<TEntity>& GetGroup(const Matcher& matcher) {
    return static_cast<TypedGroup<TEntity>&>(GetGroupBase(matcher));
  }
  // Live entities in creation order, copied into the caller's buffer.
  void GetEntities(std::vector<TEntity*>& buffer) {
    buffer.clear();
    for (Entity* e : GetEntitiesBase()) buffer.push_back(static_cast<TEntity*>(e));
  }
  std::vector<TEntity*> GetEntities() {
    std::vector<TEntity*> out;
    GetEntities(out);
    return out;
  }

 protected:
  TEntity* SingleEntity(int index) {
    return static_cast<TEntity*>(GroupOf(index).GetSingleEntityBase());
  }
  TEntity& RequireSingle(int index) {
    TEntity* e = SingleEntity(index);
    if (!e) {
      const auto& type = info().componentTypes[static_cast<std::size_t>(index)];
      throw EcsError(std::string(name()) + " has no entity with " + std::string(type) + "!",
                     "You should check if the context has the entity before using it.");
    }
    return *e;
  }
};

}  // namespace ecs
