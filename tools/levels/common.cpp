/*
 * Turns element codes, cells, errors and boards into the text the commands print, with no state of
 * its own, DrawBoard taking its letters from CharacterLetter and ErrorText its file names from
 * FileOf.
 */
#include <sstream>

#include "commands.h"
#include "levels/elements.h"

namespace levels::tool {

char CharacterLetter(std::int32_t code) {
  const auto element = ElementOfCode(code);
  return element ? ElementLetter(*element) : '?';
}

std::string CellText(Cell cell) {
  return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

std::string FileOf(std::string_view resource) {
  return std::string(resource) + ".txt";
}

std::string ErrorText(const LevelError& error) {
  std::string where = error.resource.empty() ? std::string("level") : FileOf(error.resource);
  // Without a line above 0 only the file is named: "Setup/203.txt: reason" instead of
  // "Setup/203.txt:4: reason".
  if (error.line > 0) where += ":" + std::to_string(error.line);
  return where + ": " + error.reason;
}

// Quotes kMaxSearchStates whatever bound the search had, so it fits only searches run with that
// constant.
std::string SearchLimitText(const Solution& solution) {
  return "the search stopped undecided at its limit of " + std::to_string(kMaxSearchStates) +
         " states (" + std::to_string(solution.states_explored) + " explored)";
}

std::string DrawBoard(const Board& board, const State& state) {
  std::ostringstream out;
  const BoardSize size = board.size();
  for (int y = size.height - 1; y >= 0; --y) {
    out << (y < 10 ? " " : "") << y << " ";
    for (int x = 0; x < size.width; ++x) {
      const Cell c{x, y};
      // Later choices override earlier ones: a character hides an end cell, which hides the static
      // piece. '+' is a static piece without floor. Each cell is three characters wide, which the
      // footer's spacing has to match.
      char piece = board.HasStaticPiece(c) ? (board.HasFloor(c) ? '#' : '+') : '.';
      for (const EndCell& end : board.end_cells()) {
        if (end.cell == c) piece = static_cast<char>(CharacterLetter(end.code) - 'A' + 'a');
      }
      if (const auto k = board.CharacterAt(state, c))
        piece = CharacterLetter(board.character_code(*k));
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
