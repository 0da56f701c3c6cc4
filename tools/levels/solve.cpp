/*
 * Loads one level from the assets folder and prints either an optimal solution, move by move, or a
 * drawing of its starting position, with status 1 and a message on `err` when that cannot be done.
 */
#include <ostream>

#include "commands.h"
#include "levels/level_files.h"

namespace levels::tool {

int SolveLevel(const Options& options, int level, std::ostream& out, std::ostream& err) {
  const auto board = LoadBoard(level, DirectoryReader(options.assets));
  if (!board) {
    err << ErrorText(board.error()) << "\n";
    return 1;
  }
  const Solution solution = Solve(*board, board->initial_state(), kMaxSearchStates);
  // Tested before `solvable`, because a search cut short has proved nothing: an undecided level
  // must not be reported as one that cannot be solved.
  if (solution.limit_reached) {
    err << "level " << level << ": " << SearchLimitText(solution) << "\n";
    return 1;
  }
  if (!solution.solvable) {
    err << "level " << level << " cannot be solved (" << solution.states_explored
        << " states explored)\n";
    return 1;
  }
  for (const Move& move : solution.moves) {
    out << CharacterLetter(move.code) << ' ' << CellText(move.from) << ' '
        << DirectionName(move.direction) << " -> " << CellText(move.to) << '\n';
  }
  out << "level " << level << " (" << LevelName(level) << "): " << solution.length() << " moves, "
      << solution.states_explored << " states explored\n";
  return 0;
}

// Runs no search, so it also draws a level that has no solution.
int Show(const Options& options, int level, std::ostream& out, std::ostream& err) {
  const auto board = LoadBoard(level, DirectoryReader(options.assets));
  if (!board) {
    err << ErrorText(board.error()) << "\n";
    return 1;
  }
  out << "level " << level << " (" << LevelName(level) << ")\n"
      << DrawBoard(*board, board->initial_state());
  return 0;
}

}  // namespace levels::tool
