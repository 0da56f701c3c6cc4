// Solving the shipped levels and hinting on the hardest one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"

namespace {

// The game's assets at the top of the source tree, unless SLIDELAB_ASSETS_DIR names others.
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
      if (!board)
        throw std::runtime_error("level " + std::to_string(level) + ": " + board.error().reason);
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

// The hardest level is the one with the longest optimal solution.
std::size_t HardestLevel() {
  static const std::size_t hardest = [] {
    const auto& boards = ShippedBoards();
    std::size_t best = 0;
    for (std::size_t k = 1; k < boards.size(); ++k) {
      if (levels::Solve(boards[k]).length() > levels::Solve(boards[best]).length()) best = k;
    }
    return best;
  }();
  return hardest;
}

// From the start of the level, where the search is deepest.
void BM_HintHardestLevel(benchmark::State& state) {
  const levels::Board& board = ShippedBoards()[HardestLevel()];
  levels::Solver solver(board);
  for (auto _ : state) {
    const levels::HintResult hint = solver.Hint(board.initial_state());
    benchmark::DoNotOptimize(hint.move);
  }
  state.SetLabel("level " + std::to_string(levels::kLevels[HardestLevel()]) + ", " +
                 std::to_string(levels::Solve(board).length()) + " moves");
}
BENCHMARK(BM_HintHardestLevel)->Unit(benchmark::kMicrosecond);

// A fresh solver per hint, as a caller that keeps none would do.
void BM_HintHardestLevelColdSolver(benchmark::State& state) {
  const levels::Board& board = ShippedBoards()[HardestLevel()];
  for (auto _ : state) {
    const levels::HintResult hint = levels::Hint(board, board.initial_state());
    benchmark::DoNotOptimize(hint.move);
  }
}
BENCHMARK(BM_HintHardestLevelColdSolver)->Unit(benchmark::kMicrosecond);

// Hints from positions a player reaches by wandering: 12 random moves from the start of the
// hardest level, a different position each iteration.
void BM_HintHardestLevelAfterWandering(benchmark::State& state) {
  const levels::Board& board = ShippedBoards()[HardestLevel()];
  std::mt19937 random(805);
  std::vector<levels::State> positions;
  for (int k = 0; k < 64; ++k) {
    levels::State position = board.initial_state();
    for (int move = 0; move < 12; ++move) {
      const int character = static_cast<int>(random() % static_cast<unsigned>(position.size()));
      const levels::Direction d = levels::kDirections[random() % 4];
      position.set(character, board.Slide(position, character, d));
    }
    positions.push_back(position);
  }
  levels::Solver solver(board);
  std::size_t next = 0;
  for (auto _ : state) {
    const levels::HintResult hint = solver.Hint(positions[next++ % positions.size()]);
    benchmark::DoNotOptimize(hint.move);
  }
}
BENCHMARK(BM_HintHardestLevelAfterWandering)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
