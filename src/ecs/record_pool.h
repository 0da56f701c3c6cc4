#pragma once

#include <cstddef>
#include <vector>

#include "ecs/component_info.h"

namespace ecs {

// The records of one component type, made in blocks so that records taken one after the
// other sit side by side. Every record stays a live object, free or in use, until the pool
// goes; returning one never allocates.
class RecordPool {
 public:
  explicit RecordPool(const ComponentInfo& info) : info_(&info) {}
  ~RecordPool();
  RecordPool(RecordPool&&) noexcept = default;
  RecordPool& operator=(RecordPool&&) = delete;

  void* Take() {
    if (free_.empty()) [[unlikely]]
      Grow();
    void* record = free_.back();
    free_.pop_back();
    return record;
  }
  void Return(void* record) { free_.push_back(record); }

 private:
  struct Block {
    std::byte* memory;
    std::size_t count;
  };

  void Grow();

  const ComponentInfo* info_;
  std::vector<void*> free_;
  std::vector<Block> blocks_;
  std::size_t made_ = 0;
};

}  // namespace ecs
