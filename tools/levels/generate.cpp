/*
 * Proposes a Setup grid for the Map and Block of an existing level by random search. Each try lays
 * the chapter's molecule on the floor as end cells, turned at random, scatters its atoms over
 * other open cells as characters, and runs the solver on the board. Of the placements whose length
 * lies in the requested range, the one that Interest rates highest is kept. Only that grid goes to
 * `out`; the drawing, the counts and the errors go to `err`.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <random>

#include "commands.h"
#include "levels/level_files.h"
#include "levels/molecules.h"

namespace levels::tool {
namespace {

std::optional<LevelGrid> ReadGrid(const ResourceReader& read, const std::string& resource,
                                  std::ostream& err) {
  const auto text = read(resource);
  if (!text) {
    err << FileOf(resource) << ": " << text.error() << "\n";
    return std::nullopt;
  }
  auto grid = ParseLevelGrid(*text);
  if (!grid) {
    err << FileOf(resource) << ":" << grid.error().line << ": " << grid.error().reason << "\n";
    return std::nullopt;
  }
  return *grid;
}

// Rates a solution for play: longer first, then the moves that need a helper to stop against
// (another character or a corner obstacle) rather than a wall.
int Interest(const Board& board, const Solution& solution) {
  // At most 3 points a move come on top of 100 for the move itself: 12 moves, three of them
  // stopped by another character and one of those three on an obstacle, score 1200 + 6 + 1 = 1207.
  // Up to 33 moves the extras stay below 100, so length decides first.
  int helped = 0;
  for (const Move& move : solution.moves) {
    if (board.StopAlone(move.from, move.direction) != move.to) helped += 2;
    if (board.ObstacleAt(move.to) != 0) helped += 1;
  }
  return solution.length() * 100 + helped;
}

}  // namespace

int Generate(const Options& options, const GenerateRequest& request, std::ostream& out,
             std::ostream& err) {
  const ResourceReader read = DirectoryReader(options.assets);
  const auto map =
      ReadGrid(read, std::string(RESOURCE_PATH_MAP) + GetMapFileName(request.level), err);
  const auto block =
      ReadGrid(read, std::string(RESOURCE_PATH_BLOCK) + GetBlockFileName(request.level), err);
  if (!map || !block) return 1;

  // Characters start on open floor; end cells may sit inside corner obstacles, never in a
  // solid one.
  std::vector<Cell> start_cells;
  std::vector<Cell> end_cells;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      const Cell c{x, y};
      // The value 9 differs between the grids: in the map it counts as floor, in the block grid it
      // rules the cell out.
      const bool floor = map->at(c) >= 1 && (map->at(c) <= 4 || map->at(c) == 9);
      if (!floor || block->at(c) == 9) continue;
      end_cells.push_back(c);
      if (block->at(c) == 0) start_cells.push_back(c);
    }
  }
  // A level's characters are the atoms of its chapter's molecule, and so are its end cells.
  const std::vector<Atom>& shape =
      BookMolecules()[static_cast<std::size_t>(ChapterOf(request.level) - 1)].atoms;
  // Twice as many start cells as atoms, because the end cells may cover one for each atom: with 3
  // atoms, 3 of 6 cells can be taken and 3 remain, so the hunt for a free start cell below cannot
  // run off the list.
  if (start_cells.size() < shape.size() * 2 || end_cells.size() < shape.size()) {
    err << "the board has too little floor for " << shape.size() << " characters\n";
    return 1;
  }

  // A seed repeats its result only while the random calls below keep their order and number;
  // std::shuffle may also differ between standard libraries.
  std::mt19937_64 random(request.seed);
  Solution solution;
  const auto can_hold_end = [&](Cell c) {
    return std::find(end_cells.begin(), end_cells.end(), c) != end_cells.end();
  };
  std::optional<LevelGrid> best;
  int best_interest = -1;
  Solution best_solution;
  for (int attempt = 0; attempt < request.tries; ++attempt) {
    LevelGrid setup;
    const Cell anchor = end_cells[random() % end_cells.size()];
    const int turns = static_cast<int>(random() % 4);
    bool fits = true;
    for (const Atom& atom : shape) {
      const Cell offset = Turn(atom.offset, turns);
      const Cell c{anchor.x + offset.x, anchor.y + offset.y};
      if (c.x < 0 || c.x >= kGridColumns || c.y < 0 || c.y >= kGridRows || !can_hold_end(c)) {
        fits = false;
        break;
      }
      // Negative codes mark end cells, positive ones characters.
      setup.set(c.x, c.y, -atom.code);
    }
    if (!fits) continue;
    std::shuffle(start_cells.begin(), start_cells.end(), random);
    std::size_t next_start = 0;
    for (const Atom& atom : shape) {
      while (setup.at(start_cells[next_start]) != 0) ++next_start;
      setup.set(start_cells[next_start].x, start_cells[next_start].y, atom.code);
      ++next_start;
    }
    const auto board = Board::Build(*map, *block, setup);
    if (!board) continue;
    solution = Solve(*board, board->initial_state(), request.max_states);
    if (!solution.solvable || solution.length() < request.min_moves ||
        solution.length() > request.max_moves) {
      continue;
    }
    const int interest = Interest(*board, solution);
    // Strictly greater, so among equals the first one found stays.
    if (interest > best_interest) {
      best_interest = interest;
      best = setup;
      best_solution = solution;
    }
  }
  if (!best) {
    err << "no placement with " << request.min_moves << " to " << request.max_moves << " moves in "
        << request.tries << " tries\n";
    return 1;
  }
  // The loop's boards are gone by now. These same grids have built once already, so the result is
  // used without a test.
  const auto board = Board::Build(*map, *block, *best);
  err << DrawBoard(*board, board->initial_state()) << best_solution.length() << " moves, "
      << best_solution.states_explored << " states explored\n";
  out << FormatLevelGrid(*best);
  return 0;
}

}  // namespace levels::tool
