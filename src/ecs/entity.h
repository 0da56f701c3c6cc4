#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ecs/error.h"

namespace ecs {

class Context;

// An entity: indexed component slots and a reference count. An entity that is still
// retained after it was destroyed is kept out of its context's pool until released.
// Entities live side by side in their context's blocks, each followed by its table of
// record pointers, so that walking a group reads memory in order.
class Entity {
 public:
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Kept by the context, so that the entity itself stays small.
  int creationIndex() const;
  // Dense number of this entity object within its context, stable while the object is
  // reused; groups and collectors use it as a table index.
  int slot() const { return slot_; }
  bool isEnabled() const { return enabled_; }
  Context& context() const { return *context_; }
  int totalComponents() const { return totalComponents_; }
  int componentCount() const { return componentCount_; }
  // Where the table of record pointers starts, counted from the entity.
  static constexpr std::size_t RecordsOffset();

  bool HasComponent(int index) const {
    if (static_cast<unsigned>(index) < 64) return (present_ >> index) & 1u;
    return index < totalComponents_ && records()[index] != nullptr;
  }
  // One bit for each present component below index 64.
  std::uint64_t lowComponentBits() const { return present_; }
  bool HasComponents(const std::vector<int>& indices) const;
  bool HasAnyComponent(const std::vector<int>& indices) const;
  std::vector<int> GetComponentIndices() const;

  // The record at the index; an absent component is an error.
  const void* GetComponent(int index) const {
    if (!HasComponent(index)) [[unlikely]]
      FailMissing(index);
    return records()[index];
  }
  template <class T>
  const T& Get(int index) const {
    return *static_cast<const T*>(GetComponent(index));
  }

  // The record pointers come from MakeRecord (or the shared record of a flag). Defined
  // with the context, whose groups they tell.
  inline void AddComponent(int index, void* record);
  inline void ReplaceComponent(int index, void* record);
  inline void RemoveComponent(int index);
  void RemoveAllComponents();

  // A record for the index from the context's pool, filled with the given field values.
  template <class T, class... Args>
  void* MakeRecord(int index, Args&&... args);

  void Destroy();

  void Retain() { ++retainCount_; }
  void Release() {
    if (retainCount_ == 0) [[unlikely]]
      FailRelease();
    if (--retainCount_ == 0) Released();
  }
  int retainCount() const { return retainCount_; }

  // "Entity_3(Tile, Piece)"
  std::string ToString() const;

 protected:
  Entity() = default;

 private:
  friend class Context;

  void Reactivate(int creationIndex);
  void** records() const;
  std::string ComponentName(int index) const;
  // Throws when the entity is destroyed or the index is unknown; a record made for the
  // call goes back to the pool first.
  void RequireEnabled(const char* action, int index, void* record) const {
    if (!enabled_ || static_cast<unsigned>(index) >= static_cast<unsigned>(totalComponents_))
        [[unlikely]] {
      FailNotEnabled(action, index, record);
    }
  }
  [[noreturn, gnu::cold, gnu::noinline]] void FailNotEnabled(const char* action, int index,
                                                             void* record) const;
  [[noreturn, gnu::cold, gnu::noinline]] void FailMissing(int index) const;
  // The errors of adding and removing, told apart again off the fast path.
  [[noreturn, gnu::cold, gnu::noinline]] void FailAdd(int index, void* record) const;
  [[noreturn, gnu::cold, gnu::noinline]] void FailRemove(int index) const;
  [[noreturn, gnu::cold, gnu::noinline]] void FailRelease() const;
  void Released();
  void* TakeRecord(int index);
  void SetSlot(int index, void* record) {
    records()[index] = record;
    if (index < 64) {
      const std::uint64_t bit = std::uint64_t{1} << index;
      present_ = record ? present_ | bit : present_ & ~bit;
    }
  }

  Context* context_ = nullptr;
  // One bit per present component below index 64, so that tests, clean-up and groups need
  // not read the slots.
  std::uint64_t present_ = 0;
  int slot_ = -1;
  int retainCount_ = 0;
  std::uint16_t componentCount_ = 0;
  std::uint16_t totalComponents_ = 0;
  bool enabled_ = false;
};

constexpr std::size_t Entity::RecordsOffset() {
  return (sizeof(Entity) + alignof(void*) - 1) / alignof(void*) * alignof(void*);
}

// The context places the table right after the entity, in the same allocation.
inline void** Entity::records() const {
  auto* self = const_cast<std::byte*>(reinterpret_cast<const std::byte*>(this));
  return reinterpret_cast<void**>(self + RecordsOffset());
}

template <class T, class... Args>
void* Entity::MakeRecord(int index, Args&&... args) {
  T* typed = static_cast<T*>(TakeRecord(index));
  *typed = T{std::forward<Args>(args)...};
  return typed;
}

}  // namespace ecs
