#include "ecs/record_pool.h"

#include <algorithm>
#include <new>

namespace ecs {
namespace {

constexpr std::size_t kFirstBlock = 8;
constexpr std::size_t kLargestBlock = 1024;

}  // namespace

RecordPool::~RecordPool() {
  for (const Block& block : blocks_) {
    for (std::size_t i = 0; i < block.count; ++i) info_->destruct(block.memory + i * info_->size);
    ::operator delete (block.memory, std::align_val_t{info_->alignment});
  }
}

void RecordPool::Grow() {
  // Doubling keeps small contexts small and large ones in few blocks.
  const std::size_t count = std::clamp(made_, kFirstBlock, kLargestBlock);
  auto* memory = static_cast<std::byte*>(
      ::operator new (count * info_->size, std::align_val_t{info_->alignment}));
  blocks_.push_back({memory, count});
  made_ += count;
  free_.reserve(made_);
  // Last in, first out: push in reverse so that records are handed out in address order.
  for (std::size_t i = count; i-- > 0;) {
    std::byte* where = memory + i * info_->size;
    info_->construct(where);
    free_.push_back(where);
  }
}

}  // namespace ecs
