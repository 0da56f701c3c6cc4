#include <sstream>

#include "commands.hpp"
#include "levels/cell_codes.hpp"
#include "levels/elements.hpp"

namespace levels::tool {

char CharacterLetter(std::int32_t code) {
  const auto element = ElementOfCode(code);
  return element ? ElementLetter(*element) : '?';
}

std::string CellText(Cell cell) {
  return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

std::string FileOf(std::string_view resource) { return std::string(resource) + ".txt"; }

std::string ErrorText(const LevelError& error) {
  std::string where = error.resource.empty() ? std::string("level") : FileOf(error.resource);
  if (error.line > 0) where += ":" + std::to_string(error.line);
  return where + ": " + error.reason;
}

std::vector<std::int32_t> MoleculeOf(int chapter) {
  constexpr std::int32_t C = Keys::Player::TYPE_A;
  constexpr std::int32_t H = Keys::Player::TYPE_B;
  constexpr std::int32_t N = Keys::Player::TYPE_C;
  constexpr std::int32_t O = Keys::Player::TYPE_D;
  switch (chapter) {
    case 1:
      return {O, O};
    case 2:
      return {H, H};
    case 3:
      return {C, O};
    case 4:
      return {N, N};
    case 5:
      return {H, H, O};
    case 6:
      return {C, O, O};
    case 7:
      return {N, N, O};
    case 8:
      return {H, H, H, N};
    default:
      return {};
  }
}

std::string DrawBoard(const Board& board, const State& state) {
  std::ostringstream out;
  const BoardSize size = board.size();
  for (int y = size.height - 1; y >= 0; --y) {
    out << (y < 10 ? " " : "") << y << " ";
    for (int x = 0; x < size.width; ++x) {
      const Cell c{x, y};
      char piece = board.HasStaticPiece(c) ? (board.HasFloor(c) ? '#' : '+') : '.';
      for (const EndCell& end : board.end_cells()) {
        if (end.cell == c) piece = static_cast<char>(CharacterLetter(end.code) - 'A' + 'a');
      }
      if (const auto k = board.CharacterAt(state, c)) piece = CharacterLetter(board.character_code(*k));
      const std::int32_t obstacle = board.ObstacleAt(c);
      out << ' ' << piece << (obstacle != 0 ? static_cast<char>('0' + obstacle) : ' ');
    }
    out << '\n';
  }
  out << "   ";
  for (int x = 0; x < size.width; ++x) out << ' ' << x << ' ';
  out << '\n';
  return out.str();
}

}  // namespace levels::tool
