// Solving the shipped levels and hinting on the hardest one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "levels/level_files.hpp"
#include "levels/level_source.hpp"
#include "levels/solver.hpp"

namespace {

// The game's assets, two folders above this file, unless SLIDELAB_ASSETS_DIR names others.
std::filesystem::path AssetsDir() {
  if (const char* dir = std::getenv("SLIDELAB_ASSETS_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

const std::vector<levels::Board>& ShippedBoards() {
  static const std::vector<levels::Board> boards = [] {
    const levels::ResourceReader read = levels::DirectoryReader(AssetsDir());
    std::vector<levels::Board> loaded;
    for (const int level : levels::kLevels) {
      auto board = levels::LoadBoard(level, read);
      if (!board) throw std::runtime_error("level " + std::to_string(level) + ": " + board.error().reason);
      loaded.push_back(std::move(board).value());
    }
    return loaded;
  }();
  return boards;
}

void BM_SolveAllLevels(benchmark::State& state) {
  const auto& boards = ShippedBoards();
  std::size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (const levels::Board& board : boards) {
      const levels::Solution solution = levels::Solve(board);
      states += solution.states_explored;
      benchmark::DoNotOptimize(solution.moves.data());
    }
  }
  state.counters["levels"] = static_cast<double>(boards.size());
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kMillisecond);

// The hardest level is the one with the longest optimal solution; the hint is asked from its
// start, where the search is deepest.
void BM_HintHardestLevel(benchmark::State& state) {
  const auto& boards = ShippedBoards();
  std::size_t hardest = 0;
  int longest = -1;
  for (std::size_t k = 0; k < boards.size(); ++k) {
    const int length = levels::Solve(boards[k]).length();
    if (length > longest) {
      longest = length;
      hardest = k;
    }
  }
  const levels::Board& board = boards[hardest];
  levels::Solver solver(board);
  for (auto _ : state) {
    const levels::HintResult hint = solver.Hint(board.initial_state());
    benchmark::DoNotOptimize(hint.move);
  }
  state.SetLabel("level " + std::to_string(levels::kLevels[hardest]) + ", " +
                 std::to_string(longest) + " moves");
}
BENCHMARK(BM_HintHardestLevel)->Unit(benchmark::kMicrosecond);

// A fresh solver per hint, as a caller that keeps none would do.
void BM_HintHardestLevelColdSolver(benchmark::State& state) {
  const auto& boards = ShippedBoards();
  const levels::Board& board = boards.back();
  for (auto _ : state) {
    const levels::HintResult hint = levels::Hint(board, board.initial_state());
    benchmark::DoNotOptimize(hint.move);
  }
}
BENCHMARK(BM_HintHardestLevelColdSolver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
