#include "ecs/context.h"

#include <algorithm>

namespace ecs {

Context::Context(const ContextInfo& info, std::function<Entity*()> makeEntity,
                 std::function<Group*(const Matcher&)> makeGroup)
    : info_(info),
      makeEntity_(std::move(makeEntity)),
      makeGroup_(std::move(makeGroup)),
      recordPools_(static_cast<std::size_t>(info.totalComponents())),
      groupsForIndex_(static_cast<std::size_t>(info.totalComponents())),
      singleGroups_(static_cast<std::size_t>(info.totalComponents()), nullptr) {
  for (const ComponentInfo& component : info.components) isFlag_.push_back(component.isFlag());
}

Context::~Context() {
  // Indexes observe groups; drop them first.
  indexes_.clear();
  for (auto& e : allEntities_) {
    for (int i = 0; i < e->totalComponents(); ++i) {
      void* record = e->components_[static_cast<std::size_t>(i)];
      const ComponentInfo& ci = info_.components[static_cast<std::size_t>(i)];
      if (record && !ci.isFlag()) ci.destroy(record);
    }
  }
  for (std::size_t i = 0; i < recordPools_.size(); ++i) {
    for (void* record : recordPools_[i]) info_.components[i].destroy(record);
  }
}

Entity& Context::CreateEntityBase() {
  Entity* e;
  if (!reusable_.empty()) {
    e = reusable_.back();
    reusable_.pop_back();
  } else {
    allEntities_.emplace_back(makeEntity_());
    e = allEntities_.back().get();
    e->context_ = this;
    e->slot_ = static_cast<int>(allEntities_.size()) - 1;
    e->components_.assign(static_cast<std::size_t>(totalComponents()), nullptr);
  }
  e->Reactivate(nextCreationIndex_++);
  // Compact now and then so that a long run of creations and destructions stays small.
  if (holes_ > 32 && holes_ * 2 > static_cast<int>(entities_.size())) GetEntitiesBase();
  e->listPosition_ = static_cast<int>(entities_.size());
  entities_.push_back(e);
  ++liveCount_;
  e->Retain();  // the context's own reference, dropped at destruction
  return *e;
}

const std::vector<Entity*>& Context::GetEntitiesBase() {
  if (holes_ > 0) {
    std::size_t out = 0;
    for (Entity* e : entities_) {
      if (!e) continue;
      e->listPosition_ = static_cast<int>(out);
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
  std::vector<Entity*> live = GetEntitiesBase();
  for (Entity* e : live) e->Destroy();
}

Group& Context::GetGroupBase(const Matcher& matcher) {
  auto it = groups_.find(matcher);
  if (it != groups_.end()) return *it->second;
  Group* group = makeGroup_(matcher);
  groups_.emplace(matcher, std::unique_ptr<Group>(group));
  if (matcher.allOf().empty() && matcher.anyOf().empty()) noneOnlyGroups_.push_back(group);
  for (Entity* e : GetEntitiesBase()) group->HandleEntitySilently(*e);
  for (int index : matcher.indices())
    groupsForIndex_[static_cast<std::size_t>(index)].push_back(group);
  return *group;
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

void* Context::TakeRecord(int index) {
  auto& pool = recordPools_[static_cast<std::size_t>(index)];
  if (pool.empty()) return nullptr;
  void* record = pool.back();
  pool.pop_back();
  return record;
}

void Context::ReturnRecord(int index, void* record) {
  if (!isFlag_[static_cast<std::size_t>(index)]) {
    recordPools_[static_cast<std::size_t>(index)].push_back(record);
  }
}

void Context::OnComponentAdded(Entity& e, int index, const void* record) {
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)])
    g->HandleEntity(e, index, record);
}

void Context::OnComponentRemoved(Entity& e, int index, const void* record) {
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)])
    g->HandleEntity(e, index, record);
}

void Context::OnComponentReplaced(Entity& e, int index, const void* previous, const void* next) {
  for (Group* g : groupsForIndex_[static_cast<std::size_t>(index)]) {
    g->UpdateEntity(e, index, previous, next);
  }
}

void Context::OnEntityDestroyed(Entity& e) {
  for (Group* g : noneOnlyGroups_) {
    if (g->ContainsEntity(e)) g->RemoveEntity(e, -1, nullptr);
  }
  entities_[static_cast<std::size_t>(e.listPosition_)] = nullptr;
  e.listPosition_ = -1;
  ++holes_;
  --liveCount_;
  ++retainedCount_;
  e.Release();
}

void Context::OnEntityReleased(Entity& e) {
  if (e.isEnabled()) return;
  --retainedCount_;
  reusable_.push_back(&e);
}

}  // namespace ecs
