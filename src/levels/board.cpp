/*
 * Models the sliding puzzle on a fixed grid. Build checks the size, merges the three level layers
 * into per-cell arrays and precomputes where a lone character stops from each cell in each
 * direction. Slides can then be answered through SlideIndex, while WalkSlide computes a slide step
 * by step. A State holds only the characters' cells; the rest of the board does not change after
 * Build.
 */
#include "levels/board.h"

#include <algorithm>

#include "levels/cell_codes.h"

namespace levels {

// Up increases y, so row 0 is the bottom row.
Cell Step(Direction direction) {
  switch (direction) {
    case Direction::kRight:
      return {1, 0};
    case Direction::kLeft:
      return {-1, 0};
    case Direction::kUp:
      return {0, 1};
    case Direction::kDown:
      return {0, -1};
  }
  return {0, 0};
}

std::string_view DirectionName(Direction direction) {
  switch (direction) {
    case Direction::kRight:
      return "right";
    case Direction::kLeft:
      return "left";
    case Direction::kUp:
      return "up";
    case Direction::kDown:
      return "down";
  }
  return {};
}

std::optional<Direction> DirectionFromName(std::string_view name) {
  for (const Direction d : kDirections) {
    if (DirectionName(d) == name) return d;
  }
  return std::nullopt;
}

// Accepts only the four unit steps; {2, 0} or {0, 0} gives nullopt.
std::optional<Direction> DirectionFromStep(Cell step) {
  for (const Direction d : kDirections) {
    if (Step(d) == step) return d;
  }
  return std::nullopt;
}

// Tells whether a piece moving this way may come to rest inside the obstacle. Each code from 1 to
// 4 is open to two directions: 2 admits pieces moving right or up and blocks those moving left or
// down. Another non-zero code blocks from all four sides.
bool EntersObstacle(std::int32_t obstacle, Direction direction) {
  switch (direction) {
    case Direction::kRight:
      return obstacle == 2 || obstacle == 4;
    case Direction::kLeft:
      return obstacle == 1 || obstacle == 3;
    case Direction::kUp:
      return obstacle == 1 || obstacle == 2;
    case Direction::kDown:
      return obstacle == 3 || obstacle == 4;
  }
  return false;
}

namespace {

// The game's walk (GetAvailableTileXYByDirection). `player_at` tells whether a character stands
// on a cell; the moving one stands on s.
template <typename PlayerAt, typename IsStatic, typename ObstacleAt, typename Contains>
Cell Walk(Cell s, Direction direction, PlayerAt player_at, IsStatic is_static,
          ObstacleAt obstacle_at, Contains contains) {
  const Cell step = Step(direction);
  Cell r = s;
  // r trails one cell behind c and holds the last cell where the piece may rest. Moving right from
  // (0,0) over floor, an obstacle of code 2 at (3,0) ends the slide at (3,0), one of code 1 ends
  // it at (2,0).
  for (Cell c = s; contains(c); c = {c.x + step.x, c.y + step.y}) {
    const bool has_player = player_at(c);
    const std::int32_t obstacle = obstacle_at(c);
    // FindObstacle: the cell's obstacle, else a character on it.
    const bool found = obstacle != 0 || has_player;
    // IsBlock: any piece at the cell, the characters included.
    if (!is_static(c) && !has_player) return r;
    if (found) {
      // Another character stops the slide in the cell before it, even if that character sits
      // inside an obstacle; this test must come before the obstacle test.
      if (c != s && has_player) return r;
      // Also applies to the start cell: a piece resting in code 2 cannot go on right or up, but it
      // can leave left or down.
      if (obstacle != 0 && EntersObstacle(obstacle, direction)) return c;
      if (c != s) return r;
    }
    r = c;
  }
  return r;
}

}  // namespace

Expected<Board, std::string> Board::Build(const LevelGrid& map, const LevelGrid& block,
                                          const LevelGrid& setup, BoardSize size) {
  if (size.width < 1 || size.width > kGridColumns || size.height < 1 || size.height > kGridRows) {
    return Unexpected{"board size " + std::to_string(size.width) + " x " +
                      std::to_string(size.height) + " is outside the 9 x 16 grid"};
  }
  Board board;
  board.size_ = size;

  struct Start {
    std::int32_t code;
    Cell cell;
  };
  std::vector<Start> starts;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const Cell c{x, y};
      const std::size_t i = Index(c);
      if (IsFloorCode(map.at(c))) {
        board.floor_[i] = true;
        board.static_piece_[i] = true;
      }
      if (IsObstacleCode(block.at(c))) {
        board.obstacle_[i] = block.at(c);
        board.static_piece_[i] = true;
      }
      const std::int32_t code = setup.at(c);
      // A character does not mark its cell as a static piece, because it can move away. An end
      // cell does, so it can be crossed even without floor.
      if (IsCharacterCode(code)) {
        starts.push_back({code, c});
      } else if (IsEndCellCode(code)) {
        board.end_cells_.push_back({code, c});
        board.end_indices_.push_back(static_cast<std::uint8_t>(i));
        board.static_piece_[i] = true;
      }
    }
  }
  // Checked before the loop below writes one slot per character.
  if (starts.size() > static_cast<std::size_t>(kMaxCharacters)) {
    return Unexpected{std::to_string(starts.size()) + " characters, at most " +
                      std::to_string(kMaxCharacters) + " are supported"};
  }
  // Fixes the character numbering: by code, with equal codes in scan order, row by row from y = 0.
  // Codes 3 at (0,0), 1 at (4,0) and 3 at (2,1) become 1, 3 at (0,0), 3 at (2,1).
  std::stable_sort(starts.begin(), starts.end(),
                   [](const Start& a, const Start& b) { return a.code < b.code; });
  board.initial_.count_ = static_cast<std::uint8_t>(starts.size());
  for (std::size_t k = 0; k < starts.size(); ++k) {
    board.codes_[k] = starts[k].code;
    board.initial_.set(static_cast<int>(k), starts[k].cell);
  }

  // With no other character on the board only the start cell itself holds a character.
  for (int i = 0; i < kCells; ++i) {
    // Covers the full grid, not just the board. A cell outside the board's size fails contains at
    // once, so its stop is the cell itself.
    const Cell s{i % kGridColumns, i / kGridColumns};
    for (const Direction d : kDirections) {
      const Cell end = Walk(
          s, d, [s](Cell c) { return c == s; },
          [&board](Cell c) { return board.HasStaticPiece(c); },
          [&board](Cell c) { return board.ObstacleAt(c); },
          [&board](Cell c) { return board.Contains(c); });
      // Four consecutive slots per cell, one for each direction. A cell index fits a byte, since
      // the 9 x 16 grid has 144 cells.
      board.stop_[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(d)] =
          static_cast<std::uint8_t>(Index(end));
    }
  }
  return board;
}

bool Board::Contains(Cell cell) const {
  return cell.x >= 0 && cell.x < size_.width && cell.y >= 0 && cell.y < size_.height;
}

bool Board::HasFloor(Cell cell) const {
  return Contains(cell) && floor_[Index(cell)];
}

bool Board::HasStaticPiece(Cell cell) const {
  return Contains(cell) && static_piece_[Index(cell)];
}

std::int32_t Board::ObstacleAt(Cell cell) const {
  return Contains(cell) ? obstacle_[Index(cell)] : 0;
}

std::optional<int> Board::CharacterAt(const State& state, Cell cell) const {
  for (int k = 0; k < state.size(); ++k) {
    if (state.cell(k) == cell) return k;
  }
  return std::nullopt;
}

// SlideIndex works on flat indices; with nine columns, 21 turns back into (3,2).
Cell Board::Slide(const State& state, int character, Direction direction) const {
  const int index = SlideIndex(state.indices(), state.size(), character, direction);
  return {index % kGridColumns, index / kGridColumns};
}

// Does not use the precomputed stops: it walks with the characters at their current cells and
// searches them at each step.
Cell Board::WalkSlide(const State& state, int character, Direction direction) const {
  return Walk(
      state.cell(character), direction, [&](Cell c) { return CharacterAt(state, c).has_value(); },
      [this](Cell c) { return HasStaticPiece(c); }, [this](Cell c) { return ObstacleAt(c); },
      [this](Cell c) { return Contains(c); });
}

bool Board::IsSolved(const State& state) const {
  return IsSolvedIndices(state.indices());
}

// Each end cell needs a character whose code is its own negated: an end cell of -2 wants a 2.
// Characters with equal codes are interchangeable, and those standing elsewhere do not matter. A
// board without end cells counts as solved. The array must hold as many cells as Build found
// characters, in the same order.
bool Board::IsSolvedIndices(const std::uint8_t* cells) const {
  const int count = initial_.count_;
  for (std::size_t e = 0; e < end_indices_.size(); ++e) {
    const std::int32_t wanted = -end_cells_[e].code;
    bool filled = false;
    for (int k = 0; k < count && !filled; ++k) {
      filled = cells[k] == end_indices_[e] && codes_[static_cast<std::size_t>(k)] == wanted;
    }
    if (!filled) return false;
  }
  return true;
}

}  // namespace levels
