/*
 * Finds shortest solutions by searching over positions packed into 64-bit keys. The constructor
 * prepares what depends only on the board: groups of equal characters and distance tables, which
 * Bound later reads. Search fills the node list, the hash table and the queue; Solve then follows
 * the parent links back from the goal and replays the moves, and Hint takes the first of them.
 * Each search clears these shared buffers, so one Solver serves many starts in turn but not two
 * threads at once.
 */
#include "levels/solver.h"

#include <algorithm>
#include <utility>

namespace levels {
namespace {

// No position packs to this: a cell index is at most 143.
constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
constexpr int kInitialTableLog2 = 12;
// One below kHopeless, so a large but finite bound is never mistaken for a hopeless one.
constexpr std::uint8_t kMaxBound = 254;

// Gives each character one byte, the first in the lowest: cells 5 and 17 pack to 5 + 17 * 256 =
// 4357. A key has room for eight characters at most.
std::uint64_t Pack(const std::uint8_t* cells, int count) {
  std::uint64_t key = 0;
  for (int k = 0; k < count; ++k) key |= std::uint64_t{cells[k]} << (8 * k);
  return key;
}

void Unpack(std::uint64_t key, std::uint8_t* cells, int count) {
  for (int k = 0; k < count; ++k) cells[k] = static_cast<std::uint8_t>(key >> (8 * k));
}

// Keeps the top bits of the product, where the multiplication mixes best. With a shift of 52 the
// result lies in 0 to 4095, the initial table's size.
std::size_t Hash(std::uint64_t key, int shift) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

// Cells from `from` to `to` along `direction`; negative when `to` lies behind.
int StepsAlong(Cell from, Cell to, Direction direction) {
  switch (direction) {
    case Direction::kRight:
      return from.y == to.y ? to.x - from.x : -1;
    case Direction::kLeft:
      return from.y == to.y ? from.x - to.x : -1;
    case Direction::kUp:
      return from.x == to.x ? to.y - from.y : -1;
    case Direction::kDown:
      return from.x == to.x ? from.y - to.y : -1;
  }
  return -1;
}

}  // namespace

Solver::Solver(const Board& board) : board_(board), count_(board.character_count()) {
  // Each run of equal codes becomes one group with an exclusive end: codes 1, 1, 2 give the ranges
  // 0 to 2 and 2 to 3.
  for (int k = 0; k < count_;) {
    Group group{k, k, 0, board.character_code(k)};
    while (group.end < count_ && board.character_code(group.end) == group.code) ++group.end;
    // An end cell carries the negated code of the character it takes.
    for (const EndCell& end : board.end_cells()) group.ends += end.code == -group.code ? 1 : 0;
    for (int j = group.begin; j < group.end; ++j) {
      group_begin_[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(group.begin);
      group_end_[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(group.end);
    }
    groups_.push_back(group);
    k = group.end;
  }
  // End cells of a code no character has: never solvable. A group that cannot fill them is
  // added so that Bound sees it.
  for (const EndCell& end : board.end_cells()) {
    const bool covered = std::any_of(groups_.begin(), groups_.end(),
                                     [&](const Group& g) { return g.code == -end.code; });
    if (!covered) groups_.push_back({0, 0, 1, -end.code});
  }

  // Distances backwards from the end cells: c is one move from x when x lies on the slide from
  // c in some direction, up to where that slide would end alone.
  for (auto& distances : distance_) distances.fill(kHopeless);
  for (const Group& group : groups_) {
    if (group.ends == 0) continue;
    // The code itself is the index, so a code with end cells must be below 6.
    auto& distance = distance_[static_cast<std::size_t>(group.code)];
    std::vector<Cell> frontier;
    for (const EndCell& end : board.end_cells()) {
      if (end.code != -group.code) continue;
      distance[static_cast<std::size_t>(end.cell.y * kGridColumns + end.cell.x)] = 0;
      frontier.push_back(end.cell);
    }
    // The frontier grows while it is read, hence the index instead of an iterator. Cells are
    // appended in order of distance, so the first value a cell gets is its smallest.
    for (std::size_t next = 0; next < frontier.size(); ++next) {
      const Cell x = frontier[next];
      const std::uint8_t here = distance[static_cast<std::size_t>(x.y * kGridColumns + x.x)];
      for (const Direction d : kDirections) {
        const Cell step = Step(d);
        for (int k = 1;; ++k) {
          const Cell c{x.x - k * step.x, x.y - k * step.y};
          if (c.x < 0 || c.x >= kGridColumns || c.y < 0 || c.y >= kGridRows) break;
          auto& known = distance[static_cast<std::size_t>(c.y * kGridColumns + c.x)];
          if (known != kHopeless) continue;
          // A character at c must be able to slide at least k cells to pass or reach x. If x is 3
          // cells away and the slide stops after 2, c is not a predecessor by this direction.
          if (StepsAlong(c, board.StopAlone(c, d), d) < k) continue;
          known = static_cast<std::uint8_t>(std::min<int>(here + 1, kMaxBound));
          frontier.push_back(c);
        }
      }
    }
  }

  keys_.assign(std::size_t{1} << kInitialTableLog2, kEmpty);
  slots_.assign(keys_.size(), 0);
  // Must always match the table size, here 64 - 12 = 52; Grow lowers it by one for each doubling.
  shift_ = 64 - kInitialTableLog2;
}

// Characters of one code are interchangeable, so a position is keyed with each code's cells in
// ascending order. Only `moved` is out of place; it bubbles to its spot within its code.
inline std::uint64_t Solver::Canonical(std::uint8_t* cells, int moved) const {
  const int begin = group_begin_[static_cast<std::size_t>(moved)];
  const int end = group_end_[static_cast<std::size_t>(moved)];
  int k = moved;
  while (k > begin && cells[k - 1] > cells[k]) {
    std::swap(cells[k - 1], cells[k]);
    --k;
  }
  // Having moved down, the character cannot also belong further up. In a group at 5, 9, 12, moving
  // the last to 7 gives 5, 7, 9. The array is sorted in place, and Search hands it on to Bound in
  // that order.
  if (k != moved) return Pack(cells, count_);
  while (k + 1 < end && cells[k + 1] < cells[k]) {
    std::swap(cells[k + 1], cells[k]);
    ++k;
  }
  return Pack(cells, count_);
}

// Each move shifts one character, and lowers its own count by at most one, so the sum is a
// lower bound that never drops by more than one a move: the first solved position taken up is
// an optimal one. It is 0 exactly when every end cell holds a character of its kind.
inline std::uint8_t Solver::Bound(const std::uint8_t* cells) const {
  int total = 0;
  for (const Group& group : groups_) {
    if (group.ends == 0) continue;
    const auto& distance = distance_[static_cast<std::size_t>(group.code)];
    const int characters = group.end - group.begin;
    if (characters < group.ends) return kHopeless;
    // With no character to spare, each one has to reach an end cell, so a single hopeless one
    // settles the position.
    if (characters == group.ends) {
      for (int k = group.begin; k < group.end; ++k) {
        const std::uint8_t d = distance[cells[k]];
        if (d == kHopeless) return kHopeless;
        total += d;
      }
      continue;
    }
    // More characters than end cells: the nearest ones fill them.
    std::array<std::uint8_t, kMaxCharacters> nearest{};
    for (int k = 0; k < characters; ++k) {
      // Insertion sort: a handful of characters.
      int j = k;
      for (const std::uint8_t d = distance[cells[group.begin + k]]; j > 0 && nearest[j - 1] > d;
           --j) {
        nearest[static_cast<std::size_t>(j)] = nearest[static_cast<std::size_t>(j - 1)];
      }
      nearest[static_cast<std::size_t>(j)] = distance[cells[group.begin + k]];
    }
    for (int k = 0; k < group.ends; ++k) {
      // The list is ascending and kHopeless is the largest value, so meeting it here means too few
      // characters can reach an end cell.
      if (nearest[static_cast<std::size_t>(k)] == kHopeless) return kHopeless;
      total += nearest[static_cast<std::size_t>(k)];
    }
  }
  return static_cast<std::uint8_t>(std::min<int>(total, kMaxBound));
}

// Probes linearly from the hashed slot, wrapping by the mask, which needs a power-of-two size. The
// loop ends because Add keeps at least half of the slots free.
std::size_t Solver::Find(std::uint64_t key) const {
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = Hash(key, shift_);
  while (keys_[slot] != kEmpty && keys_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

// The slot must come from Find for this same key with no Add in between, because growing the table
// moves the entries.
std::uint32_t Solver::Add(std::size_t slot, const Node& node) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back(node);
  keys_[slot] = node.key;
  slots_[slot] = index;
  if (++used_ * 2 > keys_.size()) Grow();
  return index;
}

void Solver::Grow() {
  std::vector<std::uint64_t> old_keys(keys_.size() * 2, kEmpty);
  std::vector<std::uint32_t> old_slots(keys_.size() * 2, 0);
  old_keys.swap(keys_);
  old_slots.swap(slots_);
  --shift_;
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t k = 0; k < old_keys.size(); ++k) {
    if (old_keys[k] == kEmpty) continue;
    // The hash uses one more bit now, so every key needs a new slot. Keys are distinct, so looking
    // for a free slot is enough.
    std::size_t slot = Hash(old_keys[k], shift_);
    while (keys_[slot] != kEmpty) slot = (slot + 1) & mask;
    keys_[slot] = old_keys[k];
    slots_[slot] = old_slots[k];
  }
}

void Solver::Queue(std::uint32_t node) {
  // A node 3 moves from the start with a bound of 4 goes into bucket 7. When a shorter way is
  // found the node is queued again and its old entry stays behind.
  const std::size_t total = std::size_t{nodes_[node].moves} + nodes_[node].bound;
  if (total >= queue_.size()) queue_.resize(total + 1);
  queue_[total].push_back(node);
}

std::size_t Solver::Search(const State& start, std::size_t max_states, int max_moves) {
  nodes_.clear();
  // Only the inner lists are emptied, which keeps their memory for the next search.
  for (auto& level : queue_) level.clear();
  std::fill(keys_.begin(), keys_.end(), kEmpty);
  used_ = 0;
  limit_hit_ = false;
  beyond_moves_ = false;

  std::array<std::uint8_t, kMaxCharacters> cells{};
  for (int k = 0; k < count_; ++k) cells[static_cast<std::size_t>(k)] = start.indices()[k];
  for (int k = 1; k < count_; ++k) {
    // Insertion sort within each code.
    for (int j = k; j > group_begin_[static_cast<std::size_t>(k)] && cells[j - 1] > cells[j]; --j) {
      std::swap(cells[j - 1], cells[j]);
    }
  }
  const std::uint8_t root_bound = Bound(cells.data());
  const std::uint64_t root = Pack(cells.data(), count_);
  Add(Find(root), {root, 0, 0, root_bound, 0});
  // The root is node 0, so Solve finds an empty path and reports a solved position with no moves.
  if (root_bound == 0) return 0;
  if (root_bound == kHopeless) return nodes_.size();
  Queue(0);

  // A move adds one to the count and lowers the bound by at most one, so successors never land in
  // a bucket already passed.
  for (std::size_t total = root_bound; total < queue_.size(); ++total) {
    if (max_moves > 0 && total > static_cast<std::size_t>(max_moves)) {
      beyond_moves_ = true;
      return nodes_.size();
    }
    // The size is read afresh each time, since taking up a node may append to this same bucket.
    for (std::size_t i = 0; i < queue_[total].size(); ++i) {
      const std::uint32_t index = queue_[total][i];
      // A copy, because Add may reallocate the nodes while this one is still in use.
      const Node node = nodes_[index];
      if (std::size_t{node.moves} + node.bound != total) continue;  // queued again, shorter
      if (node.bound == 0) return index;
      // Tested before a node is expanded, not at each addition, so the final count can exceed the
      // limit by up to four nodes per character.
      if (max_states != 0 && nodes_.size() >= max_states) {
        limit_hit_ = true;
        return nodes_.size();
      }

      std::array<std::uint8_t, kMaxCharacters> here{};
      Unpack(node.key, here.data(), count_);
      const auto moves = static_cast<std::uint16_t>(node.moves + 1);
      for (int k = 0; k < count_; ++k) {
        for (const Direction d : kDirections) {
          const std::uint8_t to = board_.SlideIndex(here.data(), count_, k, d);
          if (to == here[static_cast<std::size_t>(k)]) continue;
          std::array<std::uint8_t, kMaxCharacters> next = here;
          next[static_cast<std::size_t>(k)] = to;
          const std::uint64_t key = Canonical(next.data(), k);
          // Character 2 with direction value 1 is stored as 9, and Solve recovers 9 / 4 = 2 and 9
          // % 4 = 1. The index is the one before Canonical reorders the cells.
          const auto move = static_cast<std::uint8_t>(k * 4 + static_cast<int>(d));
          const std::size_t slot = Find(key);
          std::uint32_t found = 0;
          std::uint8_t bound = 0;
          if (keys_[slot] == key) {
            found = slots_[slot];
            Node& known = nodes_[found];
            // A known position is worth queuing again only if this way is strictly shorter; a
            // hopeless one stays out however it is reached.
            if (known.bound == kHopeless || known.moves <= moves) continue;
            known.moves = moves;
            known.parent = index;
            known.move = move;
            bound = known.bound;
          } else {
            bound = Bound(next.data());
            found = Add(slot, {key, index, moves, bound, move});
            // Already stored in the table, so meeting the position again costs no second bound,
            // but it is never queued.
            if (bound == kHopeless) continue;
          }
          Queue(found);
          // Nothing still queued can be shorter than `total`.
          if (bound == 0 && moves == total) return found;
        }
      }
    }
  }
  return nodes_.size();
}

Solution Solver::Solve(const State& start, std::size_t max_states, int max_moves) {
  Solution solution;
  const std::size_t goal = Search(start, max_states, max_moves);
  solution.states_explored = nodes_.size();
  if (goal == nodes_.size()) {
    solution.limit_reached = limit_hit_;
    solution.beyond_max_moves = beyond_moves_;
    return solution;
  }
  solution.solvable = true;

  std::vector<std::size_t> path;
  // The walk stops at the root, node 0, and collects the nodes from goal to start, which is why
  // the replay runs in reverse.
  for (std::size_t n = goal; n != 0; n = nodes_[n].parent) path.push_back(n);

  // Replay on the caller's numbering: a move in key order names its character by cell.
  State state = start;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const Node& node = nodes_[*it];
    std::array<std::uint8_t, kMaxCharacters> parent{};
    Unpack(nodes_[node.parent].key, parent.data(), count_);
    const int from_index = parent[static_cast<std::size_t>(node.move / 4)];
    const Cell from{from_index % kGridColumns, from_index / kGridColumns};
    const auto direction = static_cast<Direction>(node.move % 4);
    // The replayed state occupies the same cells as the parent's key, with equal codes perhaps
    // numbered differently, so a character is found there.
    const int character = *board_.CharacterAt(state, from);
    const Cell to = board_.Slide(state, character, direction);
    solution.moves.push_back({character, board_.character_code(character), from, direction, to});
    state.set(character, to);
  }
  return solution;
}

HintResult Solver::Hint(const State& state) {
  HintResult hint;
  const Solution solution = Solve(state);
  // The search ran without limits, so failure means no solution exists and the default kUnsolvable
  // stands.
  if (!solution.solvable) return hint;
  if (solution.moves.empty()) {
    hint.kind = HintResult::Kind::kAlreadySolved;
    return hint;
  }
  hint.kind = HintResult::Kind::kMove;
  hint.move = solution.moves.front();
  hint.moves_left = solution.length();
  return hint;
}

// Builds the distance tables anew on each call; for repeated queries on one board, a kept Solver
// avoids that.
Solution Solve(const Board& board, const State& start, std::size_t max_states, int max_moves) {
  return Solver(board).Solve(start, max_states, max_moves);
}

HintResult Hint(const Board& board, const State& state) {
  return Solver(board).Hint(state);
}

}  // namespace levels
