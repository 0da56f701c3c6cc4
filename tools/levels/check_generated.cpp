/*
 * Judges a folder of generated level files again from their text alone. Each file is parsed and
 * then judged against one LevelHistory that holds the levels before it, so the order of the files
 * affects the result. A table of the levels goes to `out` and the faults go to `err`. The status
 * is 1 if a file fails or if there is nothing to judge.
 */
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

#include "commands.h"
#include "levels/generated_level_text.h"
#include "levels/molecules.h"

namespace levels::tool {

int CheckGenerated(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // A folder that cannot be opened yields an end iterator, so the loop above does nothing and the
  // error surfaces here.
  if (ec) {
    err << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  // In name order, so that of two alike levels the later name is the one reported.
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    err << dir.string() << ": no generated levels (*.txt)\n";
    return 1;
  }
  int failures = 0;
  LevelHistory made;
  out << std::left << std::setw(20) << "file" << std::setw(10) << "molecule" << std::setw(8)
      << "band" << std::right << std::setw(6) << "moves"
      << "\n";
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    const auto level = ParseGeneratedLevel(text.str());
    if (!stream || !level) {
      err << name << ":" << (level ? 0 : level.error().line) << ": "
          << (level ? "cannot be read" : level.error().reason) << "\n";
      ++failures;
      continue;
    }
    const Verdict verdict =
        JudgeLevel(level->map, level->block, level->setup, level->band, made, kMaxSearchStates);
    // Added only after judging, or the level would be compared with itself. A rejected level goes
    // in too, so later files are still compared with it.
    made.Add(level->map, level->block, level->setup);
    if (verdict.rejection) {
      err << name << ": " << RejectionText(*verdict.rejection) << "\n";
      ++failures;
    } else if (verdict.moves != level->moves) {
      err << name << ": states " << level->moves << " moves, its optimal length is "
          << verdict.moves << "\n";
      ++failures;
    }
    std::ostringstream band;
    band << level->band.min_moves << "-" << level->band.max_moves;
    // The row shows the moves found by judging, not those the file states, and a faulty level gets
    // a row too once it has parsed.
    out << std::left << std::setw(20) << name << std::setw(10)
        << BookMolecules()[static_cast<std::size_t>(level->molecule)].formula << std::setw(8)
        << band.str() << std::right << std::setw(6) << verdict.moves << "\n";
  }
  if (failures > 0) {
    err << failures << (failures == 1 ? " fault" : " faults") << " in the generated levels\n";
    return 1;
  }
  out << files.size() << " generated levels pass\n";
  return 0;
}

}  // namespace levels::tool
