#include "levels/solver.hpp"

#include <utility>

namespace levels {
namespace {

// No position packs to this: a cell index is at most 143.
constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
constexpr int kInitialTableLog2 = 12;

std::uint64_t Pack(const std::uint8_t* cells, int count) {
  std::uint64_t key = 0;
  for (int k = 0; k < count; ++k) key |= std::uint64_t{cells[k]} << (8 * k);
  return key;
}

void Unpack(std::uint64_t key, std::uint8_t* cells, int count) {
  for (int k = 0; k < count; ++k) cells[k] = static_cast<std::uint8_t>(key >> (8 * k));
}

std::size_t Slot(std::uint64_t key, int shift) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

}  // namespace

Solver::Solver(const Board& board) : board_(board), count_(board.character_count()) {
  for (int k = 0; k < count_; ++k) {
    int begin = k;
    while (begin > 0 && board.character_code(begin - 1) == board.character_code(k)) --begin;
    int end = k + 1;
    while (end < count_ && board.character_code(end) == board.character_code(k)) ++end;
    group_begin_[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(begin);
    group_end_[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(end);
  }
  table_.assign(std::size_t{1} << kInitialTableLog2, kEmpty);
  table_shift_ = 64 - kInitialTableLog2;
}

// Characters of one code are interchangeable, so a position is keyed with each code's cells in
// ascending order. Only `moved` is out of place; it bubbles to its spot within its code.
std::uint64_t Solver::Canonical(std::uint8_t* cells, int moved) const {
  const int begin = group_begin_[static_cast<std::size_t>(moved)];
  const int end = group_end_[static_cast<std::size_t>(moved)];
  int k = moved;
  while (k > begin && cells[k - 1] > cells[k]) {
    std::swap(cells[k - 1], cells[k]);
    --k;
  }
  if (k != moved) return Pack(cells, count_);
  while (k + 1 < end && cells[k + 1] < cells[k]) {
    std::swap(cells[k + 1], cells[k]);
    ++k;
  }
  return Pack(cells, count_);
}

bool Solver::Insert(std::uint64_t key) {
  if ((table_used_ + 1) * 2 > table_.size()) Grow();
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = Slot(key, table_shift_);; slot = (slot + 1) & mask) {
    if (table_[slot] == key) return false;
    if (table_[slot] == kEmpty) {
      table_[slot] = key;
      ++table_used_;
      return true;
    }
  }
}

void Solver::Grow() {
  std::vector<std::uint64_t> old(table_.size() * 2, kEmpty);
  old.swap(table_);
  --table_shift_;
  const std::size_t mask = table_.size() - 1;
  for (const std::uint64_t key : old) {
    if (key == kEmpty) continue;
    std::size_t slot = Slot(key, table_shift_);
    while (table_[slot] != kEmpty) slot = (slot + 1) & mask;
    table_[slot] = key;
  }
}

std::size_t Solver::Search(const State& start, std::size_t max_states) {
  nodes_.clear();
  std::fill(table_.begin(), table_.end(), kEmpty);
  table_used_ = 0;

  std::array<std::uint8_t, kMaxCharacters> cells{};
  for (int k = 0; k < count_; ++k) cells[static_cast<std::size_t>(k)] = start.indices()[k];
  for (int k = 1; k < count_; ++k) {
    // Insertion sort within each code.
    for (int j = k; j > group_begin_[static_cast<std::size_t>(k)] && cells[j - 1] > cells[j]; --j) {
      std::swap(cells[j - 1], cells[j]);
    }
  }
  const std::uint64_t root = Pack(cells.data(), count_);
  Insert(root);
  nodes_.push_back({root, 0, 0, Direction::kRight});
  if (board_.IsSolvedIndices(cells.data())) return 0;

  for (std::size_t head = 0; head < nodes_.size(); ++head) {
    if (max_states != 0 && nodes_.size() >= max_states) break;
    std::array<std::uint8_t, kMaxCharacters> here{};
    Unpack(nodes_[head].key, here.data(), count_);
    for (int k = 0; k < count_; ++k) {
      for (const Direction d : kDirections) {
        const std::uint8_t to = board_.SlideIndex(here.data(), count_, k, d);
        if (to == here[static_cast<std::size_t>(k)]) continue;
        std::array<std::uint8_t, kMaxCharacters> next = here;
        next[static_cast<std::size_t>(k)] = to;
        const bool solved = board_.IsSolvedIndices(next.data());
        const std::uint64_t key = Canonical(next.data(), k);
        if (!Insert(key)) continue;
        nodes_.push_back(
            {key, static_cast<std::uint32_t>(head), static_cast<std::uint8_t>(k), d});
        if (solved) return nodes_.size() - 1;
      }
    }
  }
  return nodes_.size();
}

Solution Solver::Solve(const State& start, std::size_t max_states) {
  Solution solution;
  const std::size_t goal = Search(start, max_states);
  solution.states_explored = nodes_.size();
  if (goal == nodes_.size()) {
    solution.limit_reached = max_states != 0 && nodes_.size() >= max_states;
    return solution;
  }
  solution.solvable = true;

  std::vector<std::size_t> path;
  for (std::size_t n = goal; n != 0; n = nodes_[n].parent) path.push_back(n);

  // Replay on the caller's numbering: a canonical move names its character by cell.
  State state = start;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const Node& node = nodes_[*it];
    std::array<std::uint8_t, kMaxCharacters> parent{};
    Unpack(nodes_[node.parent].key, parent.data(), count_);
    const int from_index = parent[node.character];
    const Cell from{from_index % kGridColumns, from_index / kGridColumns};
    const int character = *board_.CharacterAt(state, from);
    const Cell to = board_.Slide(state, character, node.direction);
    solution.moves.push_back({character, board_.character_code(character), from, node.direction, to});
    state.set(character, to);
  }
  return solution;
}

HintResult Solver::Hint(const State& state) {
  HintResult hint;
  const Solution solution = Solve(state);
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

Solution Solve(const Board& board, const State& start, std::size_t max_states) {
  return Solver(board).Solve(start, max_states);
}

HintResult Hint(const Board& board, const State& state) { return Solver(board).Hint(state); }

}  // namespace levels
