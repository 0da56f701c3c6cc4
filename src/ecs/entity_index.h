#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/flat_map.h"
#include "ecs/group.h"

namespace ecs {

class IEntityIndex {
 public:
  virtual ~IEntityIndex() = default;
  virtual std::string_view name() const = 0;
};

// Files the members of a group under a key taken from one of their components, and
// follows the group as that component is added, replaced and removed. Several entities
// may share a key.
template <class TKey, class THash = std::hash<TKey>>
class EntityIndex final : public IEntityIndex, private GroupObserver {
 public:
  using KeyOf = TKey (*)(const void* record);

  EntityIndex(std::string name, Group& group, int componentIndex, KeyOf keyOf)
      : name_(std::move(name)), group_(group), componentIndex_(componentIndex), keyOf_(keyOf) {
    for (Entity* e : group.entities()) Add(*e, keyOf_(e->GetComponent(componentIndex_)));
    group_.AddObserver(this);
  }
  ~EntityIndex() override { group_.RemoveObserver(this); }

  std::string_view name() const override { return name_; }

  // The entities filed under the key; an empty list when there are none.
  const std::vector<Entity*>& GetEntities(const TKey& key) const {
    static const std::vector<Entity*> kNone;
    const auto* list = buckets_.Find(key);
    return list ? *list : kNone;
  }

 private:
  const void* RecordFor(Entity& e, int index, const void* record) const {
    return index == componentIndex_ ? record : e.GetComponent(componentIndex_);
  }

  void OnEntityAdded(Group&, Entity& e, int index, const void* record) override {
    Add(e, keyOf_(RecordFor(e, index, record)));
  }
  void OnEntityRemoved(Group&, Entity& e, int index, const void* record) override {
    // A member that leaves because another component went still has the keyed one.
    Remove(e, keyOf_(RecordFor(e, index, record)));
  }
  void OnEntityUpdated(Group&, Entity& e, int index, const void* previous,
                       const void* next) override {
    if (index != componentIndex_) return;
    Remove(e, keyOf_(previous));
    Add(e, keyOf_(next));
  }

  void Add(Entity& e, const TKey& key) { buckets_[key].push_back(&e); }
  void Remove(Entity& e, const TKey& key) {
    auto* list = buckets_.Find(key);
    if (!list) return;
    auto pos = std::find(list->begin(), list->end(), &e);
    if (pos == list->end()) return;
    *pos = list->back();
    list->pop_back();
  }

  std::string name_;
  Group& group_;
  int componentIndex_;
  KeyOf keyOf_;
  // Empty buckets are kept so that moving between known keys allocates nothing.
  FlatMap<TKey, std::vector<Entity*>, THash> buckets_;
};

}  // namespace ecs
