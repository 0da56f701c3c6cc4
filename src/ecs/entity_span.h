/*
 * Wraps a list of base entity pointers so that loops and indexing yield the derived type, casting
 * each pointer as it is read.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace ecs {

class Entity;

// A read-only view of a list of entities known to be of one type.
template <class TEntity>
class EntitySpan {
 public:
  // Keeps the list's address, so the list must outlive the span, and later changes to it show
  // through.
  explicit EntitySpan(const std::vector<Entity*>& list) : list_(&list) {}

  class Iterator {
   public:
    explicit Iterator(std::vector<Entity*>::const_iterator it) : it_(it) {}
    // The cast is unchecked: every entity in the list must really be a TEntity.
    TEntity* operator*() const { return static_cast<TEntity*>(*it_); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return it_ != other.it_; }

   private:
    std::vector<Entity*>::const_iterator it_;
  };

  Iterator begin() const { return Iterator(list_->begin()); }
  Iterator end() const { return Iterator(list_->end()); }
  std::size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  TEntity* operator[](std::size_t i) const { return static_cast<TEntity*>((*list_)[i]); }

 private:
  const std::vector<Entity*>* list_;
};

}  // namespace ecs
