#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "levels/board.h"
#include "levels/generator.h"
#include "levels/level_source.h"
#include "levels/solver.h"

namespace levels::tool {

struct Options {
  std::filesystem::path assets;
};

int Check(const Options& options, std::ostream& out, std::ostream& err);
int SolveLevel(const Options& options, int level, std::ostream& out, std::ostream& err);
int Show(const Options& options, int level, std::ostream& out, std::ostream& err);

struct GenerateRequest {
  int level = 0;
  int min_moves = 0;
  int max_moves = 0;
  std::uint64_t seed = 1;
  int tries = 20000;
  // Placements whose search grows past this are dropped: a large search makes a slow hint.
  std::size_t max_states = 50000;
};
int Generate(const Options& options, const GenerateRequest& request, std::ostream& out,
             std::ostream& err);

// Whole levels from the generator, seeds `seed`, `seed` + 1, ...; written to `out_dir` as
// MOLECULE-SEED.txt, else to standard output.
struct LevelsRequest {
  int molecule = 0;
  Band band;
  std::uint64_t seed = 1;
  int count = 1;
  std::optional<std::filesystem::path> out_dir;
};
int GenerateLevels(const LevelsRequest& request, std::ostream& out, std::ostream& err);
// Every *.txt of `dir` read as a generated level and judged again; exits 1 on any fault.
int CheckGenerated(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

// Shared by the commands.
char CharacterLetter(std::int32_t code);
std::string CellText(Cell cell);
std::string FileOf(std::string_view resource);  // "Setup/203" -> "Setup/203.txt"
std::string ErrorText(const LevelError& error);
// Why a search that reached its bound decided nothing.
std::string SearchLimitText(const Solution& solution);
// Draws the board, top row first: floor '#', no piece '.', characters as upper-case letters,
// end cells as lower-case ones, followed by the obstacle code when there is one.
std::string DrawBoard(const Board& board, const State& state);

}  // namespace levels::tool
