#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ecs {

// A hash map with open addressing for keys that are only ever added: lookups are a multiply,
// a shift and a short probe, without the division and node chasing of a node-based map.
// Entries are never removed, so a key that comes back finds its old value.
template <class TKey, class TValue, class THash>
class FlatMap {
 public:
  FlatMap() { Rehash(16); }

  TValue* Find(const TKey& key) {
    for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
      Entry& e = entries_[i];
      if (!e.used) return nullptr;
      if (e.key == key) return &e.value;
    }
  }
  const TValue* Find(const TKey& key) const { return const_cast<FlatMap*>(this)->Find(key); }

  TValue& operator[](const TKey& key) {
    for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
      Entry& e = entries_[i];
      if (e.used) {
        if (e.key == key) return e.value;
        continue;
      }
      // Only a new key can make the table grow.
      if ((count_ + 1) * 2 > entries_.size()) [[unlikely]] {
        Rehash(entries_.size() * 2);
        return (*this)[key];
      }
      e.used = true;
      e.key = key;
      ++count_;
      return e.value;
    }
  }

  std::size_t size() const { return count_; }

 private:
  struct Entry {
    TKey key{};
    TValue value{};
    bool used = false;
  };

  std::size_t Slot(const TKey& key) const {
    // Fibonacci hashing spreads even a weak hash over the table.
    return static_cast<std::size_t>(
        (static_cast<std::uint64_t>(THash{}(key)) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  void Rehash(std::size_t capacity) {
    std::vector<Entry> old = std::move(entries_);
    entries_.clear();
    entries_.resize(capacity);
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
    count_ = 0;
    for (Entry& e : old) {
      if (e.used) (*this)[e.key] = std::move(e.value);
    }
  }

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  int shift_ = 64;
  std::size_t count_ = 0;
};

}  // namespace ecs
