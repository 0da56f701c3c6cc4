/*
 * Hands out entities from memory blocks it owns, recycles them, and passes component changes to
 * the groups that look at the component. An entity is created, takes a place in the live list,
 * leaves a hole there when destroyed, and becomes reusable when it is released after that.
 * Per-entity arrays are indexed by the slot given when the object is first made, while list
 * positions shift whenever holes are closed. Groups are made on first request, filled from the
 * live entities and kept as long as the context.
 */
#include "ecs/context.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "ecs/group_upkeep.h"
#include "ecs/grow_keeping_old.h"

namespace ecs {

namespace {

constexpr std::size_t kFirstEntityBlock = 16;
constexpr std::size_t kLargestEntityBlock = 1024;

// Walking a group reads each entity's header and table; keep the header small.
static_assert(sizeof(Entity) <= 40);

// Gives the nearest multiple not below n: 44 with 8 becomes 51 / 8 * 8 = 48. Entities lie back to
// back in a block, so the stride must keep each one aligned.
constexpr std::size_t RoundUp(std::size_t n, std::size_t to) {
  return (n + to - 1) / to * to;
}

}  // namespace

Context::Context(const ContextInfo& info, EntityLayout layout,
                 std::function<Group*(const Matcher&)> makeGroup)
    : info_(info),
      layout_(layout),
      entityStride_(RoundUp(Entity::RecordsOffset() +
                                static_cast<std::size_t>(info.totalComponents()) * sizeof(void*),
                            alignof(Entity))),
      makeGroup_(std::move(makeGroup)),
      groupsForIndex_(static_cast<std::size_t>(info.totalComponents())),
      singleGroups_(static_cast<std::size_t>(info.totalComponents()), nullptr) {
  // An entity counts its components in 16 bits.
  if (info.totalComponents() > std::numeric_limits<std::uint16_t>::max()) {
    throw EcsError("Context '" + std::string(info.name) + "' has too many components!", "");
  }
  recordPools_.reserve(info.components.size());
  for (const ComponentInfo& component : info.components) {
    recordPools_.emplace_back(component);
    isFlag_.push_back(component.isFlag());
  }
}

Context::~Context() {
  // Indexes observe groups; drop them first. The record pools free every record.
  indexes_.clear();
  // Entities were constructed in raw byte blocks, so freeing the blocks would not run their
  // destructors.
  for (Entity* e : allEntities_) e->~Entity();
}

Entity* Context::MakeEntity() {
  if (blockNext_ == blockEnd_) {
    // A block holds as many entities as exist so far, within the limits: 16, 16, 32, 64 and so on
    // up to 1024. Earlier blocks are never moved, so entity pointers stay valid.
    const std::size_t count =
        std::clamp(allEntities_.size(), kFirstEntityBlock, kLargestEntityBlock);
    entityBlocks_.emplace_back(new std::byte[count * entityStride_]);
    blockNext_ = entityBlocks_.back().get();
    blockEnd_ = blockNext_ + count * entityStride_;
  }
  std::byte* where = blockNext_;
  blockNext_ += entityStride_;
  Entity* e = layout_.construct(where);
  const auto total = static_cast<std::size_t>(totalComponents());
  // A null pointer in the table means that the entity lacks the component, so a new entity's table
  // must start out null.
  std::uninitialized_value_construct_n(reinterpret_cast<void**>(where + Entity::RecordsOffset()),
                                       total);
  e->totalComponents_ = static_cast<std::uint16_t>(total);
  e->context_ = this;
  e->slot_ = static_cast<int>(allEntities_.size());
  allEntities_.push_back(e);
  creationIndices_.push_back(-1);
  listPositions_.push_back(-1);
  return e;
}

Entity& Context::CreateEntityBase() {
  Entity* e;
  if (!reusable_.empty()) {
    e = reusable_.back();
    reusable_.pop_back();
  } else {
    e = MakeEntity();
  }
  e->Reactivate(nextCreationIndex_++);
  // Compact now and then so that a long run of creations and destructions stays small.
  if (holes_ > 32 && holes_ * 2 > static_cast<int>(entities_.size())) GetEntitiesBase();
  // The position is read after any compaction, which shortens the list. With 33 holes in 65
  // places, 66 > 65 closes the holes first and the entity goes to position 32.
  listPositions_[static_cast<std::size_t>(e->slot_)] = static_cast<int>(entities_.size());
  entities_.push_back(e);
  ++liveCount_;
  e->Retain();  // the context's own reference, dropped at destruction
  return *e;
}

const std::vector<Entity*>& Context::GetEntitiesBase() {
  if (holes_ > 0) {
    // Entities slide left over the holes and keep their order: a, null, b becomes a, b, and the
    // position of b changes from 2 to 1.
    std::size_t out = 0;
    for (Entity* e : entities_) {
      if (!e) continue;
      listPositions_[static_cast<std::size_t>(e->slot_)] = static_cast<int>(out);
      entities_[out++] = e;
    }
    entities_.resize(out);
    holes_ = 0;
  }
  return entities_;
}

bool Context::HasEntity(const Entity& entity) const {
  return &entity.context() == this && entity.isEnabled();
}

void Context::DestroyAllEntities() {
  // A copy is walked, since each destruction writes a null into the live list and an observer may
  // create entities that grow it.
  std::vector<Entity*> live = GetEntitiesBase();
  for (Entity* e : live) e->Destroy();
}

Group& Context::GetGroupBase(const Matcher& matcher) {
  auto it = groups_.find(matcher);
  if (it != groups_.end()) return *it->second;
  Group* group = makeGroup_(matcher);
  groups_.emplace(matcher, std::unique_ptr<Group>(group));
  if (matcher.allOf().empty() && matcher.anyOf().empty()) AppendGroup(noneOnlyGroups_, group);
  for (Entity* e : GetEntitiesBase()) group->HandleEntitySilently(*e);
  for (int index : matcher.indices()) {
    AppendGroup(groupsForIndex_[static_cast<std::size_t>(index)], group);
    if (index < 64) watchedLow_ |= std::uint64_t{1} << index;
  }
  return *group;
}

void Context::AppendGroup(std::vector<Group*>& list, Group* group) {
  GrowKeepingOld(list, outgrownGroupLists_);
  list.push_back(group);
}

Group& Context::GroupOf(int index) {
  Group*& cached = singleGroups_[static_cast<std::size_t>(index)];
  if (!cached) cached = &GetGroupBase(Matcher::AllOf({index}).WithNames(&info_));
  return *cached;
}

void Context::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
  for (const auto& existing : indexes_) {
    if (existing->name() == index->name()) {
      throw EcsError("Cannot add EntityIndex '" + std::string(index->name()) + "' to context '" +
                         std::string(name()) + "'!\nAn EntityIndex with this name has already " +
                         "been added.",
                     "");
    }
  }
  indexes_.push_back(std::move(index));
}

IEntityIndex& Context::GetEntityIndex(std::string_view indexName) const {
  for (const auto& existing : indexes_) {
    if (existing->name() == indexName) return *existing;
  }
  throw EcsError("Cannot get EntityIndex '" + std::string(indexName) + "' from context '" +
                     std::string(name()) + "'!\nNo EntityIndex with this name has been added.",
                 "");
}

void Context::OnComponentAdded(Entity& e, int index, const void* record) {
  // The range is fixed when the walk begins. A group made by an observer meanwhile is not visited,
  // but it was filled from the live entities when it was made.
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)])
    g->HandleAddition(e, index, record);
}

void Context::OnComponentRemoved(Entity& e, int index, const void* record) {
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)])
    g->HandleRemoval(e, index, record);
}

void Context::OnComponentReplaced(Entity& e, int index, const void* previous, const void* next) {
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)]) {
    g->UpdateEntity(e, index, previous, next);
  }
}

void Context::OnEntityDestroyed(Entity& e) {
  for (Group* g : noneOnlyGroups_) {
    // No component change lies behind this removal, so it carries index -1 and no record.
    if (g->ContainsEntity(e)) g->RemoveEntity(e, -1, nullptr);
  }
  int& position = listPositions_[static_cast<std::size_t>(e.slot_)];
  entities_[static_cast<std::size_t>(position)] = nullptr;
  position = -1;
  ++holes_;
  --liveCount_;
  // Counted before Release, which may lead straight to OnEntityReleased, where the count goes down
  // again.
  ++retainedCount_;
  e.Release();
}

void Context::OnEntityReleased(Entity& e) {
  if (e.isEnabled()) return;
  --retainedCount_;
  reusable_.push_back(&e);
}

}  // namespace ecs
