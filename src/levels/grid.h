#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "levels/expected.h"

namespace levels {

inline constexpr int kGridColumns = 9;
inline constexpr int kGridRows = 16;

// A board cell: x the column from the left, y the row from the bottom.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
};

// 16 rows x 9 columns of cell codes, every cell 0 until a file fills it.
class LevelGrid {
 public:
  std::int32_t at(int x, int y) const { return cells_[Index(x, y)]; }
  std::int32_t at(Cell c) const { return at(c.x, c.y); }
  void set(int x, int y, std::int32_t code) { cells_[Index(x, y)] = code; }
  friend bool operator==(const LevelGrid&, const LevelGrid&) = default;

 private:
  static constexpr std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y * kGridColumns + x);
  }
  std::array<std::int32_t, kGridRows * kGridColumns> cells_{};
};

struct GridError {
  int line = 0;  // 1-based, counted from the top of the file
  std::string reason;
};

// Reads a grid file: lines cut at '\n' only, the first line is the top row (y = 15), fields cut
// at ' ' only, each field a whole number with optional sign and surrounding white space (so a
// '\r' before the line feed is ignored). Missing lines and fields stay 0.
//
// One line feed at the very end of the text is the usual end of a text file, not an empty last
// line, and is accepted; every other empty line or field is an error.
Expected<LevelGrid, GridError> ParseLevelGrid(std::string_view text);

// A whole decimal number that fits 32 bits, optionally signed, white space around it ignored.
std::optional<std::int32_t> ParseWholeNumber(std::string_view field);

// The grid as file text: the rows from the top row down to the bottom, each line ending in '\n'.
std::string FormatLevelGrid(const LevelGrid& grid);

}  // namespace levels
