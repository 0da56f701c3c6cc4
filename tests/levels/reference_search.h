#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <unordered_map>

#include "levels/board.h"

namespace levels::testing {

// A plain breadth-first search over ordered positions with the literal walk, to hold the fast
// solver against. The character of index `frozen`, if any, never moves.
inline std::optional<int> ReferenceLength(const Board& board, int frozen = -1) {
  const auto key_of = [](const State& s) {
    std::uint64_t key = 0;
    for (int k = 0; k < s.size(); ++k) key = key * 256 + static_cast<std::uint64_t>(s.indices()[k]);
    return key;
  };
  std::unordered_map<std::uint64_t, int> depth;
  std::queue<State> queue;
  depth[key_of(board.initial_state())] = 0;
  queue.push(board.initial_state());
  while (!queue.empty()) {
    const State state = queue.front();
    queue.pop();
    const int here = depth[key_of(state)];
    if (board.IsSolved(state)) return here;
    for (int k = 0; k < state.size(); ++k) {
      if (k == frozen) continue;
      for (const Direction d : kDirections) {
        State next = state;
        next.set(k, board.WalkSlide(state, k, d));
        if (depth.emplace(key_of(next), here + 1).second) queue.push(next);
      }
    }
  }
  return std::nullopt;
}

}  // namespace levels::testing
