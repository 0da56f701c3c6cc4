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
// may share a key. The group keeps each member's bucket and place beside its membership
// and files it itself, so that leaving costs neither a hash, a search nor a call.
template <class TKey, class THash = std::hash<TKey>>
class EntityIndex final : private IndexFiler, public IEntityIndex {
 public:
  using KeyOf = TKey (*)(const void* record);

  EntityIndex(std::string name, Group& group, int componentIndex, KeyOf keyOf)
      : IndexFiler(componentIndex), name_(std::move(name)), group_(group), keyOf_(keyOf) {
    group_.AddIndex(this);
  }
  ~EntityIndex() override { group_.RemoveIndex(this); }

  std::string_view name() const override { return name_; }

  // The entities filed under the key; an empty list when there are none.
  const std::vector<Entity*>& GetEntities(const TKey& key) const {
    static const std::vector<Entity*> kNone;
    IndexBucket* const* bucket = buckets_.Find(key);
    return bucket ? (*bucket)->entities : kNone;
  }

 private:
  IndexBucket& BucketFor(const void* record) override {
    IndexBucket*& bucket = buckets_[keyOf_(record)];
    if (!bucket) [[unlikely]]
      bucket = &storage_.emplace_back();
    return *bucket;
  }

  std::string name_;
  Group& group_;
  KeyOf keyOf_;
  // Empty buckets are kept so that moving between known keys allocates nothing; a deque
  // keeps each bucket where it is as keys are added.
  FlatMap<TKey, IndexBucket*, THash> buckets_;
  std::deque<IndexBucket> storage_;
};

}  // namespace ecs
