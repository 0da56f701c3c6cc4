#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "levels/board.hpp"

namespace levels {

struct Move {
  int character = 0;  // index in the state the move is made from
  std::int32_t code = 0;
  Cell from;
  Direction direction = Direction::kRight;
  Cell to;
  friend bool operator==(const Move&, const Move&) = default;
};

struct Solution {
  bool solvable = false;
  std::vector<Move> moves;  // empty when the position is already solved
  std::size_t states_explored = 0;
  bool limit_reached = false;  // the search stopped at its state limit, undecided
  int length() const { return static_cast<int>(moves.size()); }
};

struct HintResult {
  enum class Kind : std::uint8_t { kMove, kAlreadySolved, kUnsolvable };
  Kind kind = Kind::kUnsolvable;
  Move move;           // the next move of an optimal solution, for kMove
  int moves_left = 0;  // the optimal length from the position, for kMove
};

// Breadth-first search over positions, with characters of one code taken as interchangeable.
// Keeps its search buffers between calls, so repeated hints on one board reuse them. The board
// must outlive the solver.
class Solver {
 public:
  explicit Solver(const Board& board);

  // An optimal move list from `start`; character indices refer to the positions the moves are
  // made from, numbered as in `start`.
  // `max_states` bounds the search (0: none); a search that reaches it is left undecided.
  Solution Solve(const State& start, std::size_t max_states = 0);
  HintResult Hint(const State& state);

 private:
  struct Node {
    std::uint64_t key;
    std::uint32_t parent;
    std::uint8_t character;  // in the parent's canonical order
    Direction direction;
  };

  std::uint64_t Canonical(std::uint8_t* cells, int moved) const;
  bool Insert(std::uint64_t key);
  void Grow();
  // Index of the first solved node, or nodes_.size() when none is reachable.
  std::size_t Search(const State& start, std::size_t max_states);

  const Board& board_;
  int count_ = 0;
  std::array<std::uint8_t, kMaxCharacters> group_begin_{};
  std::array<std::uint8_t, kMaxCharacters> group_end_{};
  std::vector<Node> nodes_;
  std::vector<std::uint64_t> table_;  // open addressing, kEmpty marks a free slot
  std::size_t table_used_ = 0;
  int table_shift_ = 0;
};

Solution Solve(const Board& board, const State& start, std::size_t max_states = 0);
inline Solution Solve(const Board& board) { return Solve(board, board.initial_state()); }
HintResult Hint(const Board& board, const State& state);

}  // namespace levels
