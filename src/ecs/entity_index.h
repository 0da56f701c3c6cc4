#pragma once

#include <cstddef>
#include <deque>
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
// may share a key. Each entity remembers its bucket and place there, so leaving one costs
// neither a hash nor a search.
template <class TKey, class THash = std::hash<TKey>>
class EntityIndex final : private GroupObserver, public IEntityIndex {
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
    Bucket* const* bucket = buckets_.Find(key);
    return bucket ? (*bucket)->entities : kNone;
  }

 private:
  struct Bucket {
    std::vector<Entity*> entities;
  };
  struct Filing {
    Bucket* bucket = nullptr;
    std::size_t position = 0;
  };

  void OnEntityAdded(Group&, Entity& e, int index, const void* record) override {
    Add(e, keyOf_(index == componentIndex_ ? record : e.GetComponent(componentIndex_)));
  }
  void OnEntityRemoved(Group&, Entity& e, int, const void*) override { Remove(e); }
  void OnEntityUpdated(Group&, Entity& e, int index, const void*, const void* next) override {
    if (index != componentIndex_) return;
    Move(e, keyOf_(next));
  }

  void Add(Entity& e, const TKey& key) {
    Bucket*& bucket = buckets_[key];
    if (!bucket) [[unlikely]]
      bucket = &storage_.emplace_back();
    const auto slot = static_cast<std::size_t>(e.slot());
    if (slot >= filings_.size()) [[unlikely]]
      filings_.resize(slot + 1);
    filings_[slot] = {bucket, bucket->entities.size()};
    bucket->entities.push_back(&e);
  }
  void Remove(Entity& e) {
    const auto slot = static_cast<std::size_t>(e.slot());
    if (slot >= filings_.size() || !filings_[slot].bucket) [[unlikely]]
      return;
    Unfile(filings_[slot]);
    filings_[slot] = {};
  }
  // Remove then Add, leaving both buckets in the same order, with one look at the filing.
  void Move(Entity& e, const TKey& key) {
    const auto slot = static_cast<std::size_t>(e.slot());
    if (slot >= filings_.size() || !filings_[slot].bucket) [[unlikely]] {
      Add(e, key);
      return;
    }
    Bucket*& bucket = buckets_[key];
    if (!bucket) [[unlikely]]
      bucket = &storage_.emplace_back();
    Filing& filing = filings_[slot];
    Unfile(filing);
    filing = {bucket, bucket->entities.size()};
    bucket->entities.push_back(&e);
  }
  // Takes the filed entity out of its bucket, the bucket's last one filling the gap; the
  // filing itself is left to the caller.
  void Unfile(const Filing& filing) {
    Bucket& bucket = *filing.bucket;
    Entity* last = bucket.entities.back();
    bucket.entities[filing.position] = last;
    filings_[static_cast<std::size_t>(last->slot())].position = filing.position;
    bucket.entities.pop_back();
  }

  std::string name_;
  Group& group_;
  int componentIndex_;
  KeyOf keyOf_;
  // Empty buckets are kept so that moving between known keys allocates nothing; a deque
  // keeps each bucket where it is as keys are added.
  FlatMap<TKey, Bucket*, THash> buckets_;
  std::deque<Bucket> storage_;
  std::vector<Filing> filings_;  // by entity slot
};

}  // namespace ecs
