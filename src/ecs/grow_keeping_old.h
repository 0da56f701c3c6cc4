#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ecs {

// Makes room for one more entry in a full list without freeing its storage, which a walk of
// the list may still be reading: the old storage moves to kept.
template <class T>
void GrowKeepingOld(std::vector<T>& list, std::vector<std::vector<T>>& kept) {
  if (list.size() < list.capacity()) return;
  std::vector<T> grown;
  grown.reserve(std::max<std::size_t>(4, list.size() * 2));
  grown.assign(list.begin(), list.end());
  kept.push_back(std::move(list));
  list = std::move(grown);
}

}  // namespace ecs
