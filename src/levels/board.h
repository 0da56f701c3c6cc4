#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/expected.h"
#include "levels/grid.h"

namespace levels {

enum class Direction : std::uint8_t { kRight, kLeft, kUp, kDown };

inline constexpr std::array<Direction, 4> kDirections = {Direction::kRight, Direction::kLeft,
                                                         Direction::kUp, Direction::kDown};

// The unit step of a direction: right (1, 0), left (-1, 0), up (0, 1), down (0, -1).
Cell Step(Direction direction);
std::string_view DirectionName(Direction direction);  // "right", "left", "up", "down"
std::optional<Direction> DirectionFromName(std::string_view name);
std::optional<Direction> DirectionFromStep(Cell step);

// Whether a character moving in `direction` enters a corner obstacle of this code (and stops
// inside it): right {2, 4}, left {1, 3}, up {1, 2}, down {3, 4}. Never for a solid obstacle.
bool EntersObstacle(std::int32_t obstacle, Direction direction);

struct BoardSize {
  int width = kGridColumns;
  int height = kGridRows;
};

struct EndCell {
  std::int32_t code = 0;  // negative: -t is where a character of code t belongs
  Cell cell;
};

// The solver packs a position into 64 bits, one byte per character.
inline constexpr int kMaxCharacters = 8;

// Where each character of a board stands, by character index. Copy it freely: it is small.
class State {
 public:
  int size() const { return count_; }
  Cell cell(int character) const {
    const int index = cells_[static_cast<std::size_t>(character)];
    return {index % kGridColumns, index / kGridColumns};
  }
  // `cell` must lie within the 9 x 16 grid.
  void set(int character, Cell cell) {
    assert(cell.x >= 0 && cell.x < kGridColumns && cell.y >= 0 && cell.y < kGridRows);
    assert(character >= 0 && character < count_);
    cells_[static_cast<std::size_t>(character)] =
        static_cast<std::uint8_t>(cell.y * kGridColumns + cell.x);
  }
  const std::uint8_t* indices() const { return cells_.data(); }
  friend bool operator==(const State&, const State&) = default;

 private:
  friend class Board;
  std::array<std::uint8_t, kMaxCharacters> cells_{};
  std::uint8_t count_ = 0;
};

// The board of one level as the sliding rule sees it: which cells hold a piece, the obstacles,
// the characters and the end cells. Characters are numbered in code order (all of code 1, then
// code 2, ...), and within a code from the bottom row up and left to right, as they are built.
class Board {
 public:
  // Builds only columns < width and rows < height of each grid, as the game does. Fails for a
  // size beyond the 9 x 16 grid and for more than kMaxCharacters characters.
  static Expected<Board, std::string> Build(const LevelGrid& map, const LevelGrid& block,
                                            const LevelGrid& setup, BoardSize size = {});

  BoardSize size() const { return size_; }
  bool Contains(Cell cell) const;
  bool HasFloor(Cell cell) const;
  // A cell that holds a piece other than a character: floor, obstacle or end cell.
  bool HasStaticPiece(Cell cell) const;
  // 1..4 or 9, 0 when the cell has no obstacle.
  std::int32_t ObstacleAt(Cell cell) const;

  int character_count() const { return initial_.count_; }
  std::int32_t character_code(int character) const {
    return codes_[static_cast<std::size_t>(character)];
  }
  const std::vector<EndCell>& end_cells() const { return end_cells_; }
  const State& initial_state() const { return initial_; }

  std::optional<int> CharacterAt(const State& state, Cell cell) const;

  // Where `character` comes to rest when it slides in `direction`: the game's walk from its
  // cell, answered from tables built with the board.
  Cell Slide(const State& state, int character, Direction direction) const;
  // The same rule followed cell by cell with the game's cell queries; Slide must agree with it.
  Cell WalkSlide(const State& state, int character, Direction direction) const;
  // Where a slide from `from` ends when no other character is on the board: the farthest a
  // slide can go, since other characters only cut it short.
  Cell StopAlone(Cell from, Direction direction) const {
    const int index = stop_[StopIndex(static_cast<int>(Index(from)), direction)];
    return {index % kGridColumns, index / kGridColumns};
  }
  // The slide on raw cell indices (y * 9 + x), for the solver's inner loop.
  std::uint8_t SlideIndex(const std::uint8_t* cells, int count, int character,
                          Direction direction) const;

  // Every end cell holds a character whose code is the end cell's code negated. A board without
  // end cells is solved.
  bool IsSolved(const State& state) const;
  bool IsSolvedIndices(const std::uint8_t* cells) const;

 private:
  static constexpr int kCells = kGridColumns * kGridRows;
  static std::size_t Index(Cell c) { return static_cast<std::size_t>(c.y * kGridColumns + c.x); }
  static constexpr std::size_t StopIndex(int cell, Direction direction) {
    return static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction);
  }

  BoardSize size_;
  std::array<bool, kCells> floor_{};
  std::array<bool, kCells> static_piece_{};
  std::array<std::int32_t, kCells> obstacle_{};
  // The slide's end from every cell in every direction when no other character is on the board.
  std::array<std::uint8_t, kCells * 4> stop_{};
  std::array<std::int32_t, kMaxCharacters> codes_{};
  std::vector<EndCell> end_cells_;
  std::vector<std::uint8_t> end_indices_;
  State initial_;
};

// Inline: this is the solver's inner loop.
inline std::uint8_t Board::SlideIndex(const std::uint8_t* cells, int count, int character,
                                      Direction direction) const {
  const int s = cells[character];
  int stop = stop_[StopIndex(s, direction)];
  if (stop == s) return static_cast<std::uint8_t>(s);
  // The path s..stop holds no other piece that stops the slide; another character on it stops
  // the slide on the cell before it, whether that cell is an obstacle or plain floor.
  switch (direction) {
    case Direction::kRight:
      for (int k = 0; k < count; ++k) {
        const int c = cells[k];
        if (c > s && c <= stop) stop = c - 1;
      }
      break;
    case Direction::kLeft:
      for (int k = 0; k < count; ++k) {
        const int c = cells[k];
        if (c < s && c >= stop) stop = c + 1;
      }
      break;
    case Direction::kUp:
      for (int k = 0; k < count; ++k) {
        const int c = cells[k];
        if (c > s && c <= stop && (c - s) % kGridColumns == 0) stop = c - kGridColumns;
      }
      break;
    case Direction::kDown:
      for (int k = 0; k < count; ++k) {
        const int c = cells[k];
        if (c < s && c >= stop && (s - c) % kGridColumns == 0) stop = c + kGridColumns;
      }
      break;
  }
  return static_cast<std::uint8_t>(stop);
}

}  // namespace levels
