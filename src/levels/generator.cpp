/*
 * Makes puzzle levels by random search and judges finished ones. LevelMaker builds a start of
 * shape, obstacles, end cells and characters, then changes it a little at a time, solving each
 * version and keeping those whose shortest solution does not shrink. A version inside the band is
 * accepted once it is new to the history, if one is given, and no character can stay idle.
 * JudgeLevel puts a given level through the same tests. All chance comes from one seeded Random,
 * so adding, dropping or reordering a draw changes the levels that seeds give.
 */
#include "levels/generator.h"

#include <algorithm>
#include <vector>

#include "levels/cell_codes.h"
#include "levels/molecules.h"
#include "levels/random.h"

namespace levels {
namespace {

constexpr std::int32_t kSolid = Keys::Obstacle::TYPE_9;

bool Inside(Cell c) {
  return c.x >= 0 && c.x < kGridColumns && c.y >= 0 && c.y < kGridRows;
}

// Cells come row by row from the bottom left. Pick chooses by position in this list, so the scan
// order is part of what a seed means.
std::vector<Cell> CellsWhere(auto keep) {
  std::vector<Cell> cells;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      if (keep(Cell{x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

// Floor with nothing on it: where a character or an obstacle may be put.
std::vector<Cell> OpenCells(const LevelGrids& g) {
  return CellsWhere(
      [&](Cell c) { return IsFloorCode(g.map.at(c)) && g.block.at(c) == 0 && g.setup.at(c) == 0; });
}

Cell Pick(Random& random, const std::vector<Cell>& cells) {
  return cells[static_cast<std::size_t>(random.Between(0, static_cast<int>(cells.size()) - 1))];
}

// A rectangle centred in the grid with some of its corners cut away.
void MakeShape(Random& random, BoardSize largest, LevelGrids& g) {
  // With the default largest of 7 x 10 the shape is 5 to 7 wide and 6 to 10 high; a limit below 5
  // or 6 fixes that side at the limit.
  const int w = random.Between(std::min(largest.width, 5), largest.width);
  const int h = random.Between(std::min(largest.height, 6), largest.height);
  const int x0 = (kGridColumns - w) / 2;
  const int y0 = (kGridRows - h) / 2;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) g.map.set(x, y, Keys::Tile::TYPE_1);
  }
  for (int corner = 0; corner < 4; ++corner) {
    if (!random.Chance(50)) continue;
    // A cut takes at most a third of a side, so two cuts on one side leave floor between them: at
    // width 7, 7 - 2 - 2 = 3 columns. PlaceEndCells needs that floor to pick an anchor.
    const int cut_w = random.Between(1, std::max(1, w / 3));
    const int cut_h = random.Between(1, std::max(1, h / 3));
    const int left = corner % 2 == 0 ? x0 : x0 + w - cut_w;
    const int bottom = corner < 2 ? y0 : y0 + h - cut_h;
    for (int y = bottom; y < bottom + cut_h; ++y) {
      for (int x = left; x < left + cut_w; ++x) g.map.set(x, y, 0);
    }
  }
}

void AddObstacle(Random& random, LevelGrids& g) {
  const auto open = OpenCells(g);
  if (open.empty()) return;
  const Cell c = Pick(random, open);
  g.block.set(c.x, c.y, random.Chance(70) ? kSolid : random.Between(1, 4));
}

// The end cells in the molecule's figure, turned and placed at random on floor without a solid
// obstacle; false when no try fits.
bool PlaceEndCells(Random& random, const Molecule& molecule, LevelGrids& g) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    const Cell anchor = Pick(random, CellsWhere([&](Cell c) { return IsFloorCode(g.map.at(c)); }));
    const int turns = random.Between(0, 3);
    bool fits = true;
    // The whole figure is tested before anything is written, so a failed try leaves the setup grid
    // as it was.
    for (const Atom& atom : molecule.atoms) {
      const Cell o = Turn(atom.offset, turns);
      const Cell c{anchor.x + o.x, anchor.y + o.y};
      if (!Inside(c) || !IsFloorCode(g.map.at(c)) || g.block.at(c) == kSolid ||
          g.setup.at(c) != 0) {
        fits = false;
        break;
      }
    }
    if (!fits) continue;
    for (const Atom& atom : molecule.atoms) {
      const Cell o = Turn(atom.offset, turns);
      g.setup.set(anchor.x + o.x, anchor.y + o.y, -atom.code);
    }
    return true;
  }
  return false;
}

// Open cells are listed anew for each atom because the character just placed has taken one. On
// false some characters may already be down, so the caller must drop the grids, as Step does.
bool PlaceCharacters(Random& random, const Molecule& molecule, LevelGrids& g) {
  for (const Atom& atom : molecule.atoms) {
    const auto open = OpenCells(g);
    if (open.empty()) return false;
    const Cell c = Pick(random, open);
    g.setup.set(c.x, c.y, atom.code);
  }
  return true;
}

// One small change: a character or an obstacle moved, an obstacle added or taken away.
void Mutate(Random& random, LevelGrids& g) {
  // Listed before anything moves, so a target is never the source's own cell and clearing the
  // source afterwards cannot wipe what was just written.
  const auto open = OpenCells(g);
  if (open.empty()) return;
  // Of the ten values, 0 to 4 move a character, 5 to 7 move an obstacle, 8 adds one and 9 takes
  // one away. With no obstacle free to change, 5 to 9 all add one.
  const int kind = random.Between(0, 9);
  if (kind < 5) {
    const auto characters = CellsWhere([&](Cell c) { return IsCharacterCode(g.setup.at(c)); });
    const Cell from = Pick(random, characters);
    const Cell to = Pick(random, open);
    g.setup.set(to.x, to.y, g.setup.at(from));
    g.setup.set(from.x, from.y, 0);
    return;
  }
  // Obstacles holding an end cell stay: the end cell's figure would lose its wall.
  const auto obstacles =
      CellsWhere([&](Cell c) { return g.block.at(c) != 0 && g.setup.at(c) == 0; });
  if (kind < 8 && !obstacles.empty()) {
    const Cell from = Pick(random, obstacles);
    const Cell to = Pick(random, open);
    g.block.set(to.x, to.y, g.block.at(from));
    g.block.set(from.x, from.y, 0);
  } else if (kind == 8 || obstacles.empty()) {
    AddObstacle(random, g);
  } else {
    const Cell c = Pick(random, obstacles);
    g.block.set(c.x, c.y, 0);
  }
}

// One byte a cell: bit 0 for floor, the obstacle code from bit 1, the character code from bit 5,
// so character 2 on bare floor gives 1 + 64 = 65. End cells are left out: levels that differ only
// in those share a key and count as the same.
std::string Key(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup) {
  std::string key;
  key.reserve(kGridColumns * kGridRows);
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      const std::int32_t character = IsCharacterCode(setup.at(x, y)) ? setup.at(x, y) : 0;
      const std::int32_t obstacle = IsObstacleCode(block.at(x, y)) ? block.at(x, y) : 0;
      key.push_back(
          static_cast<char>((IsFloorCode(map.at(x, y)) ? 1 : 0) | obstacle << 1 | character << 5));
    }
  }
  return key;
}

// A search's answer as the generator reads it: the optimal length, or why there is none.
Verdict Measure(const Solution& solution, Band band) {
  // A search cut short proves nothing, so this is asked before solvable is read. The length is
  // used only once the level is known to be solvable; the answers before that report 0 moves.
  if (solution.limit_reached) return {Rejection::kUndecided, 0};
  if (solution.beyond_max_moves) return {Rejection::kTooLong, 0};
  if (!solution.solvable) return {Rejection::kUnsolvable, 0};
  if (solution.length() < band.min_moves) return {Rejection::kTooShort, solution.length()};
  if (solution.length() > band.max_moves) return {Rejection::kTooLong, solution.length()};
  return {std::nullopt, solution.length()};
}

// Whether the level can be solved with one of its characters never moved. A character that
// stays put acts on the others as a solid obstacle on its cell would: both stop a slide on
// the cell before them. So each character in turn is made an obstacle and the rest solved.
std::optional<Rejection> IdleCharacter(const LevelGrids& g, std::size_t max_states) {
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      if (!IsCharacterCode(g.setup.at(x, y))) continue;
      LevelGrids frozen = g;
      frozen.setup.set(x, y, 0);
      frozen.block.set(x, y, kSolid);
      const auto board = Board::Build(frozen.map, frozen.block, frozen.setup);
      if (!board) continue;
      // No move limit is passed, unlike the search in JudgeLevel, since a solution longer than the
      // band would also show that the character is not needed.
      const Solution solution = Solve(*board, board->initial_state(), max_states);
      if (solution.limit_reached) return Rejection::kUndecided;
      if (solution.solvable) return Rejection::kIdleCharacter;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view RejectionText(Rejection rejection) {
  switch (rejection) {
    case Rejection::kUnsolvable:
      return "unsolvable";
    case Rejection::kUndecided:
      return "undecided within the search bound";
    case Rejection::kTooShort:
      return "solved in fewer moves than the band";
    case Rejection::kTooLong:
      return "not solved within the band's moves";
    case Rejection::kIdleCharacter:
      return "solvable with a character never moved";
    case Rejection::kTooClose:
      return "the same shape and characters as a level already made";
  }
  return {};
}

bool LevelHistory::Contains(const LevelGrid& map, const LevelGrid& block,
                            const LevelGrid& setup) const {
  return keys_.contains(Key(map, block, setup));
}

void LevelHistory::Add(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup) {
  keys_.insert(Key(map, block, setup));
}

// The cheapest test comes first: a lookup, then one search, then up to one search per character. A
// level refused for an idle character still reports its optimal length. An accepted level is not
// added to the history; that is left to the caller.
Verdict JudgeLevel(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup, Band band,
                   const LevelHistory& made, std::size_t max_states) {
  if (made.Contains(map, block, setup)) return {Rejection::kTooClose, 0};
  const auto board = Board::Build(map, block, setup);
  if (!board) return {Rejection::kUnsolvable, 0};
  Verdict verdict =
      Measure(Solve(*board, board->initial_state(), max_states, band.max_moves), band);
  if (verdict.rejection) return verdict;
  verdict.rejection = IdleCharacter({map, block, setup}, max_states);
  return verdict;
}

std::optional<std::string> RequestError(const GeneratorRequest& request) {
  if (request.molecule < 0 || request.molecule >= static_cast<int>(BookMolecules().size())) {
    return "no such molecule";
  }
  const BoardSize largest = request.largest;
  if (largest.width < 3 || largest.width > kGridColumns || largest.height < 3 ||
      largest.height > kGridRows) {
    return "the board must be from 3 x 3 to 9 x 16";
  }
  if (request.band.min_moves < 1 || request.band.max_moves < request.band.min_moves) {
    return "the band needs 1 <= MIN <= MAX";
  }
  return std::nullopt;
}

// A bad request is answered here, so done() is true before any Step. The history is kept as a
// pointer and must outlive the maker.
LevelMaker::LevelMaker(const GeneratorRequest& request, LevelHistory* made)
    : request_(request), made_(made), random_(request.seed) {
  if (auto error = RequestError(request)) result_ = Unexpected{std::move(*error)};
}

// Hill climbing: from a random level, keep each small change that makes the optimal solution
// no shorter, until it falls inside the band; start afresh when it stalls.
bool LevelMaker::Step(int searches) {
  constexpr int kStepsPerStart = 80;
  const Molecule& molecule = BookMolecules()[static_cast<std::size_t>(request_.molecule)];
  for (int done = 0; done < searches && !result_; ++done) {
    if (searches_ >= request_.max_searches) {
      result_ = Unexpected{"no level of " + std::to_string(request_.band.min_moves) + " to " +
                           std::to_string(request_.band.max_moves) + " moves within " +
                           std::to_string(request_.max_searches) + " searches"};
      break;
    }
    ++searches_;
    // Each start gets 80 searches, one for itself and 79 for changes, however well it is doing; -1
    // then asks for a new one.
    if (step_ >= kStepsPerStart) step_ = -1;
    if (step_ < 0) {
      LevelGrids start;
      MakeShape(random_, request_.largest, start);
      const int obstacles = random_.Between(1, 3);
      for (int k = 0; k < obstacles; ++k) AddObstacle(random_, start);
      // A molecule that does not fit counts as a search, so that a board too small for it
      // still comes to an end.
      if (!PlaceEndCells(random_, molecule, start) || !PlaceCharacters(random_, molecule, start)) {
        continue;
      }
      current_ = start;
      // Below any real length, so the first solved version is kept whatever its length. Until one
      // is solved, each change is tried on the start itself.
      current_moves_ = -1;
      step_ = 0;
    }
    LevelGrids next = current_;
    if (step_ > 0) Mutate(random_, next);
    ++step_;
    const auto board = Board::Build(next.map, next.block, next.setup);
    if (!board) continue;
    const Solution solution =
        Solve(*board, board->initial_state(), request_.max_states, request_.band.max_moves);
    const bool solved = solution.solvable && !solution.limit_reached;
    // Equal length is kept, which lets the level drift without getting longer: with a band of 8 to
    // 12 and 6 moves now, a version of 6 or 7 is kept, one of 5 or 13 dropped.
    if (!solved || solution.length() > request_.band.max_moves ||
        solution.length() < current_moves_) {
      continue;
    }
    // Kept before the last tests: a level refused below as too short, already made or having an
    // idle character still serves as the base of the next change.
    current_ = next;
    current_moves_ = solution.length();
    if (Measure(solution, request_.band).rejection) continue;
    if (made_ && made_->Contains(next.map, next.block, next.setup)) continue;
    // Comes last because it can take a search per character, none of them counted in searches_.
    if (IdleCharacter(next, request_.max_states)) continue;
    if (made_) made_->Add(next.map, next.block, next.setup);
    result_ = GeneratedLevel{request_.seed, request_.band, request_.molecule, next.map,
                             next.block,    next.setup,    current_moves_};
  }
  return result_.has_value();
}

// The clock is read only between searches, so a call can overrun its budget by the length of its
// last search.
bool LevelMaker::StepFor(std::chrono::steady_clock::duration budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  while (!Step(1) && std::chrono::steady_clock::now() < until) {
  }
  return done();
}

Expected<GeneratedLevel, std::string> GenerateLevel(const GeneratorRequest& request,
                                                    LevelHistory* made) {
  LevelMaker maker(request, made);
  // The batch size has no effect on the level made. The loop ends because max_searches bounds the
  // searches.
  while (!maker.Step(64)) {
  }
  return maker.result();
}

}  // namespace levels
