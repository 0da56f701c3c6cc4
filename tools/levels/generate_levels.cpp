/*
 * Makes a run of whole levels, one for each consecutive seed, and writes each to its own file or
 * to `out`. The boards are drawn on `err`, so `out` carries only level text or file names. The
 * first failure ends the run with status 1, and files written before it stay in the folder.
 */
#include <fstream>
#include <ostream>

#include "commands.h"
#include "levels/generated_level_text.h"
#include "levels/molecules.h"

namespace levels::tool {
namespace {

// Formula H2O with seed 7 gives H2O-7.txt, so a later run over the same seed replaces that file.
std::string GeneratedFileName(const GeneratedLevel& level) {
  return std::string(BookMolecules()[static_cast<std::size_t>(level.molecule)].formula) + "-" +
         std::to_string(level.seed) + ".txt";
}

}  // namespace

int GenerateLevels(const LevelsRequest& request, std::ostream& out, std::ostream& err) {
  if (request.out_dir) {
    std::error_code ec;
    std::filesystem::create_directories(*request.out_dir, ec);
    if (ec) {
      err << request.out_dir->string() << ": " << ec.message() << "\n";
      return 1;
    }
  }
  // One history for the run: no two levels of it are alike.
  LevelHistory made;
  for (int k = 0; k < request.count; ++k) {
    GeneratorRequest one;
    one.seed = request.seed + static_cast<std::uint64_t>(k);
    one.band = request.band;
    one.molecule = request.molecule;
    const auto level = GenerateLevel(one, &made);
    if (!level) {
      err << "seed " << one.seed << ": " << level.error() << "\n";
      return 1;
    }
    const std::string text = FormatGeneratedLevel(*level);
    const auto board = Board::Build(level->map, level->block, level->setup);
    err << "seed " << one.seed << ": " << level->moves << " moves\n"
        << DrawBoard(*board, board->initial_state());
    if (!request.out_dir) {
      out << text;
      continue;
    }
    const auto file = *request.out_dir / GeneratedFileName(*level);
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // caught by the test below.
    stream.close();
    if (!stream) {
      err << file.string() << ": cannot be written\n";
      return 1;
    }
    out << file.filename().string() << "\n";
  }
  return 0;
}

}  // namespace levels::tool
