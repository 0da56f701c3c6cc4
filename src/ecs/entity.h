#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ecs/error.h"

namespace ecs {

class Context;

// An entity: indexed component slots and a reference count. An entity that is still
// retained after it was destroyed is kept out of its context's pool until released.
class Entity {
 public:
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  int creationIndex() const { return creationIndex_; }
  // Dense number of this entity object within its context, stable while the object is
  // reused; groups and collectors use it as a table index.
  int slot() const { return slot_; }
  bool isEnabled() const { return enabled_; }
  Context& context() const { return *context_; }
  int totalComponents() const { return static_cast<int>(components_.size()); }
  int componentCount() const { return componentCount_; }

  bool HasComponent(int index) const {
    if (static_cast<unsigned>(index) < 64) return (present_ >> index) & 1u;
    return static_cast<std::size_t>(index) < components_.size() &&
           components_[static_cast<std::size_t>(index)] != nullptr;
  }
  bool HasComponents(const std::vector<int>& indices) const;
  bool HasAnyComponent(const std::vector<int>& indices) const;
  std::vector<int> GetComponentIndices() const;

  // The record at the index; an absent component is an error.
  const void* GetComponent(int index) const;
  template <class T>
  const T& Get(int index) const {
    return *static_cast<const T*>(GetComponent(index));
  }

  // The record pointers come from MakeRecord (or the shared record of a flag).
  void AddComponent(int index, void* record);
  void ReplaceComponent(int index, void* record);
  void RemoveComponent(int index);
  void RemoveAllComponents();

  // A record for the index, taken from the context's pool when one is free, filled with
  // the given field values.
  template <class T, class... Args>
  void* MakeRecord(int index, Args&&... args);

  void Destroy();

  void Retain() { ++retainCount_; }
  void Release();
  int retainCount() const { return retainCount_; }

  // "Entity_3(Tile, Piece)"
  std::string ToString() const;

 protected:
  Entity() = default;

 private:
  friend class Context;

  void Reactivate(int creationIndex);
  std::string ComponentName(int index) const;
  // Throws when the entity is destroyed or the index is unknown; a record made for the
  // call goes back to the pool first.
  void RequireEnabled(const char* action, int index, void* record) const {
    if (!enabled_ || static_cast<std::size_t>(index) >= components_.size()) [[unlikely]] {
      FailNotEnabled(action, index, record);
    }
  }
  [[noreturn]] void FailNotEnabled(const char* action, int index, void* record) const;
  void* TakeRecord(int index);
  void SetSlot(int index, void* record) {
    components_[static_cast<std::size_t>(index)] = record;
    if (index < 64) {
      const std::uint64_t bit = std::uint64_t{1} << index;
      present_ = record ? present_ | bit : present_ & ~bit;
    }
  }

  Context* context_ = nullptr;
  int slot_ = -1;
  int creationIndex_ = -1;
  int listPosition_ = -1;
  int componentCount_ = 0;
  // One bit per present component below index 64, so that tests and clean-up need not
  // read the slots.
  std::uint64_t present_ = 0;
  int retainCount_ = 0;
  bool enabled_ = false;
  std::vector<void*> components_;
};

template <class T, class... Args>
void* Entity::MakeRecord(int index, Args&&... args) {
  void* record = TakeRecord(index);
  T* typed = record ? static_cast<T*>(record) : new T();
  *typed = T{std::forward<Args>(args)...};
  return typed;
}

}  // namespace ecs
