#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levels/board.h"
#include "levels/grid.h"

namespace levels::testing {

struct Grids {
  LevelGrid map;
  LevelGrid block;
  LevelGrid setup;
};

// Small boards drawn as text. Rows are listed top first and fill the rows `bottom_row` and up.
// Each cell is a token, tokens are separated by spaces:
//   '#' floor            '.' no piece
//   'O' a character (C H N O S) on floor, 'o' an end cell (c h n o s) on floor
//   '2' an obstacle (1..4, 9) on floor, 'O2' / 'o2' a character / end cell inside it
//   a trailing '_' takes the floor away ('O_': a character on no floor)
inline Grids Draw(const std::vector<std::string_view>& rows, int bottom_row = 0) {
  Grids grids;
  const std::string_view kLetters = "CHNOS";
  int y = bottom_row + static_cast<int>(rows.size()) - 1;
  for (const std::string_view row : rows) {
    int x = 0;
    std::size_t at = 0;
    while (at < row.size()) {
      if (row[at] == ' ') {
        ++at;
        continue;
      }
      const std::size_t end = std::min(row.find(' ', at), row.size());
      std::string_view token = row.substr(at, end - at);
      at = end;
      if (token == ".") {
        ++x;
        continue;
      }
      bool floor = true;
      if (token.back() == '_') {
        floor = false;
        token.remove_suffix(1);
      }
      for (const char ch : token) {
        const auto letter = kLetters.find(static_cast<char>(std::toupper(ch)));
        if (ch == '#') {
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
          grids.block.set(x, y, ch - '0');
        } else if (letter != std::string_view::npos) {
          const auto code = static_cast<std::int32_t>(letter + 1);
          grids.setup.set(x, y, std::isupper(static_cast<unsigned char>(ch)) ? code : -code);
        } else {
          throw std::invalid_argument("bad token " + std::string(token));
        }
      }
      if (floor) grids.map.set(x, y, 1);
      ++x;
    }
    --y;
  }
  return grids;
}

inline Board BuildBoard(const Grids& grids, BoardSize size = {}) {
  auto board = Board::Build(grids.map, grids.block, grids.setup, size);
  if (!board) throw std::invalid_argument(board.error());
  return *board;
}

inline Board BuildBoard(const std::vector<std::string_view>& rows, int bottom_row = 0) {
  return BuildBoard(Draw(rows, bottom_row));
}

}  // namespace levels::testing
