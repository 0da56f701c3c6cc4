#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "levels/board.h"

namespace levels {

// How many positions a search takes up before it gives up undecided, so that it stays within
// a fraction of a second and some tens of megabytes; no shipped level needs more than some ten
// thousand from its start. The hint and the level tools share it.
inline constexpr std::size_t kMaxSearchStates = 500000;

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
  // No solution within the move bound asked for; longer ones were not looked for.
  bool beyond_max_moves = false;
  int length() const { return static_cast<int>(moves.size()); }
};

struct HintResult {
  enum class Kind : std::uint8_t { kMove, kAlreadySolved, kUnsolvable };
  Kind kind = Kind::kUnsolvable;
  Move move;           // the next move of an optimal solution, for kMove
  int moves_left = 0;  // the optimal length from the position, for kMove
};

// Finds optimal solutions. The search is breadth-first in the order of a lower bound on the
// total length (A* with unit moves): a position is taken up only when no shorter solution can
// pass through a position not yet taken up, so the first solved position is an optimal one.
// Characters of one code are interchangeable and share one position key.
//
// The bound counts, for each character, the moves it needs alone if it could stop anywhere
// along its slides (other characters only ever shorten a slide); a character that cannot reach
// an end cell of its kind even so makes the position hopeless, and it is dropped.
//
// The solver keeps its buffers between calls, so that repeated hints on one board reuse them.
// The board must outlive the solver.
class Solver {
 public:
  explicit Solver(const Board& board);

  // An optimal move list from `start`; character indices refer to the positions the moves are
  // made from, numbered as in `start`. `max_states` bounds the search (0: no bound); a search
  // that reaches it is left undecided. `max_moves` (0: no bound) stops the search once every
  // solution left would be longer: a generator has no use for those.
  Solution Solve(const State& start, std::size_t max_states = 0, int max_moves = 0);
  HintResult Hint(const State& state);

 private:
  static constexpr int kCells = kGridColumns * kGridRows;
  static constexpr std::uint8_t kHopeless = 255;

  struct Node {
    std::uint64_t key;
    std::uint32_t parent;
    std::uint16_t moves;  // from the start
    std::uint8_t bound;   // moves still needed at least
    std::uint8_t move;    // character (in the parent's key order) * 4 + direction
  };

  std::uint64_t Canonical(std::uint8_t* cells, int moved) const;
  std::uint8_t Bound(const std::uint8_t* cells) const;
  // The slot of `key` in the table, or the free slot where it belongs.
  std::size_t Find(std::uint64_t key) const;
  std::uint32_t Add(std::size_t slot, const Node& node);
  void Grow();
  void Queue(std::uint32_t node);
  // The first solved node, or nodes_.size() when none was found.
  std::size_t Search(const State& start, std::size_t max_states, int max_moves);

  const Board& board_;
  int count_ = 0;
  std::array<std::uint8_t, kMaxCharacters> group_begin_{};
  std::array<std::uint8_t, kMaxCharacters> group_end_{};
  struct Group {
    int begin;
    int end;
    int ends;  // end cells of this code
    std::int32_t code;
  };
  std::vector<Group> groups_;
  // Per code and cell, the moves a lone character that may stop anywhere needs to reach an end
  // cell of its code; kHopeless when it cannot.
  std::array<std::array<std::uint8_t, kCells>, 6> distance_{};

  std::vector<Node> nodes_;
  std::vector<std::vector<std::uint32_t>> queue_;  // nodes by moves + bound
  std::vector<std::uint64_t> keys_;                // open addressing, kEmpty marks a free slot
  std::vector<std::uint32_t> slots_;               // node of each key
  std::size_t used_ = 0;
  int shift_ = 0;
  bool limit_hit_ = false;
  bool beyond_moves_ = false;
};

Solution Solve(const Board& board, const State& start, std::size_t max_states = 0,
               int max_moves = 0);
inline Solution Solve(const Board& board) {
  return Solve(board, board.initial_state());
}
HintResult Hint(const Board& board, const State& state);

}  // namespace levels
