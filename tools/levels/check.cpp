/*
 * Checks the level data under the assets directory, printing a table row for each level that loads
 * and builds, and writing faults to the error stream. Each level goes through loading, board
 * building, placement checks and a search for its optimal length, which is then compared with the
 * default score and with the level before. A fault is counted and does not end the run, so one run
 * goes through every level. The previous level's number and length carry over between passes of
 * the loop, so every way out of a pass has to update them.
 */
#include <array>
#include <iomanip>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "commands.h"
#include "levels/cell_codes.h"
#include "levels/default_score.h"
#include "levels/elements.h"
#include "levels/level_files.h"

namespace levels::tool {
namespace {

// The last level of the book is its hardest.
constexpr int kLastLevelMinMoves = 12;

std::string At(const std::string& file, int line) {
  return file + ":" + std::to_string(line);
}

std::string Count(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Grid line of a row: the top row is line 1.
int LineOfRow(int y) {
  return kGridRows - y;
}

}  // namespace

int Check(const Options& options, std::ostream& out, std::ostream& err) {
  const ResourceReader read = DirectoryReader(options.assets);
  int failures = 0;
  // Counts through a reference to failures, which decides the final result; a fault written to err
  // in another way must raise the count itself.
  auto fail = [&](const std::string& where, const std::string& reason) {
    err << where << ": " << reason << "\n";
    ++failures;
  };

  const std::string score_file = FileOf(RESOURCE_PATH_DEFAULT_SCORE);
  const auto score_text = read(RESOURCE_PATH_DEFAULT_SCORE);
  // An unreadable score file is one fault here; the comparison of targets is then skipped for each
  // level.
  if (!score_text) fail(score_file, score_text.error());

  out << std::left << std::setw(7) << "level" << std::setw(10) << "elements" << std::setw(12)
      << "characters" << std::right << std::setw(6) << "moves" << std::setw(9) << "states"
      << "\n";

  // Block files already looked at, so that one used by several levels has its obstacles reported
  // once.
  std::set<std::string> checked_block_files;
  int previous_moves = -1;  // -1: no solved level before in this chapter
  int previous_level = 0;
  for (const int level : kLevels) {
    // The first level of a chapter may be much shorter than the last one of the chapter before. On
    // the first pass the answer makes no difference, as previous_moves is still -1.
    if (ChapterOf(level) != ChapterOf(previous_level)) previous_moves = -1;
    const std::string setup_file =
        FileOf(std::string(RESOURCE_PATH_SETUP) + GetLevelFileName(level));
    const std::string block_file =
        FileOf(std::string(RESOURCE_PATH_BLOCK) + GetBlockFileName(level));

    const auto data = LoadLevel(level, read);
    if (!data) {
      err << ErrorText(data.error()) << "\n";
      ++failures;
      // Without a length for this level, the next one has nothing to be compared with; it must not
      // be measured against the level before the gap.
      previous_moves = -1;
      previous_level = level;
      continue;
    }
    const auto board = Board::Build(data->map, data->block, data->setup);
    if (!board) {
      fail(setup_file, board.error());
      previous_moves = -1;
      previous_level = level;
      continue;
    }

    const std::vector<Element> elements = ElementsOfSetup(data->setup_text);
    if (elements.empty() || elements.size() > 3) {
      fail(setup_file,
           Count(elements.size(), "element kind", "element kinds") + "; a level has one to three");
    }

    // Every piece stands on floor: a piece off the floor would hang in the air.
    if (checked_block_files.insert(block_file).second) {
      for (int y = 0; y < kGridRows; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
          if (IsObstacleCode(data->block.at(x, y)) && !board->HasFloor({x, y})) {
            fail(At(block_file, LineOfRow(y)), "obstacle at " + CellText({x, y}) + " has no floor");
          }
        }
      }
    }
    // Six slots let the codes 1 to 5 serve as indexes directly.
    std::array<std::size_t, 6> characters_of{};
    std::array<std::size_t, 6> ends_of{};
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        const std::int32_t code = data->setup.at(x, y);
        // From here on, the sign tells the two kinds apart: code 3 is counted in characters_of[3],
        // code -3 in ends_of[3].
        if (!IsCharacterCode(code) && !IsEndCellCode(code)) continue;
        (code > 0 ? characters_of : ends_of)[static_cast<std::size_t>(code > 0 ? code : -code)]++;
        if (!board->HasFloor({x, y})) {
          fail(At(setup_file, LineOfRow(y)),
               std::string(IsCharacterCode(code) ? "character " : "end cell ") +
                   CharacterLetter(code) + " at " + CellText({x, y}) + " has no floor");
        }
      }
    }
    for (std::int32_t code = 1; code <= 5; ++code) {
      const std::size_t ends = ends_of[static_cast<std::size_t>(code)];
      const std::size_t characters = characters_of[static_cast<std::size_t>(code)];
      // Only a surplus of end cells is a fault; characters without an end cell of their own are
      // allowed.
      if (ends > characters) {
        const std::string letter(1, CharacterLetter(code));
        fail(setup_file, Count(ends, "end cell", "end cells") + " of " + letter + " but " +
                             Count(characters, "character", "characters") + " of " + letter);
      }
    }
    if (board->IsSolved(board->initial_state())) fail(setup_file, "solved at the start");

    const Solution solution = Solve(*board, board->initial_state(), kMaxSearchStates);
    std::string moves = "-";
    // Has to come before the test for solvable: a search that stopped at its limit has not shown
    // that there is no solution.
    if (solution.limit_reached) {
      fail(setup_file, SearchLimitText(solution));
      previous_moves = -1;
    } else if (!solution.solvable) {
      fail(setup_file, "cannot be solved (" + Count(solution.states_explored, "state", "states") +
                           " explored)");
      previous_moves = -1;
    } else {
      const int length = solution.length();
      moves = std::to_string(length);
      if (score_text) {
        const DefaultScore score = FindDefaultScore(*score_text, level);
        if (score.error) {
          fail(At(score_file, score.line), *score.error);
        } else if (score.line == 0) {
          fail(score_file, "no target for level " + std::to_string(level));
        } else if (score.target != length) {
          fail(At(score_file, score.line),
               "target " + std::to_string(score.target) + " of level " + std::to_string(level) +
                   " differs from its optimal length " + std::to_string(length));
        }
      }
      // After a level of 10 moves, 9 still pass and 8 are a fault; a rise is not limited.
      if (previous_moves >= 0 && length < previous_moves - 1) {
        fail(setup_file, "optimal length " + std::to_string(length) +
                             " falls by more than one from " + std::to_string(previous_moves) +
                             " of level " + std::to_string(previous_level));
      }
      if (level == kLevels.back() && length < kLastLevelMinMoves) {
        fail(setup_file, "the last level needs at least " + std::to_string(kLastLevelMinMoves) +
                             " moves, its optimal length is " + std::to_string(length));
      }
      // Set even if this length was just reported as a fault, so the next level is compared with
      // what this one really needs.
      previous_moves = length;
    }
    previous_level = level;

    std::string element_text;
    for (const Element e : elements) {
      if (!element_text.empty()) element_text += ' ';
      element_text += ElementLetter(e);
    }
    std::string character_text;
    for (int k = 0; k < board->character_count(); ++k) {
      if (k > 0) character_text += ' ';
      character_text += CharacterLetter(board->character_code(k));
    }
    // Levels with faults get their row too, with "-" for the moves if the search found no
    // solution; only those that did not load or build are left out.
    out << std::left << std::setw(7) << level << std::setw(10) << element_text << std::setw(12)
        << character_text << std::right << std::setw(6) << moves << std::setw(9)
        << solution.states_explored << "\n";
  }

  // A single fault makes the result 1, and the line that says the levels pass is then not printed.
  if (failures > 0) {
    err << failures << (failures == 1 ? " fault" : " faults") << " in the level data\n";
    return 1;
  }
  out << kLevels.size() << " levels pass\n";
  return 0;
}

}  // namespace levels::tool
