// Making levels of 8 to 12 optimal moves: the time per level over 200 seeds, with its median,
// 95th percentile and worst as counters (in milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "levels/generator.h"
#include "levels/molecules.h"

namespace {

constexpr int kSeeds = 200;

void BM_GenerateLevel8To12(benchmark::State& state) {
  const int molecules = static_cast<int>(levels::BookMolecules().size());
  std::vector<double> millis;
  int failed = 0;
  for (auto _ : state) {
    millis.clear();
    failed = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      levels::GeneratorRequest request;
      request.seed = static_cast<std::uint64_t>(seed);
      request.band = {8, 12};
      request.molecule = seed % molecules;
      const auto begin = std::chrono::steady_clock::now();
      const auto level = levels::GenerateLevel(request);
      const auto end = std::chrono::steady_clock::now();
      if (!level) ++failed;
      benchmark::DoNotOptimize(level);
      millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
  }
  std::sort(millis.begin(), millis.end());
  const auto at = [&](double share) {
    return millis[std::min(millis.size() - 1, static_cast<std::size_t>(share * millis.size()))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p95_ms"] = at(0.95);
  state.counters["max_ms"] = millis.back();
  state.counters["failed"] = failed;
}
BENCHMARK(BM_GenerateLevel8To12)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game's share per frame of a level in the making: searches until its time is up. The same 200
// seeds, the time of every share, with its 99th percentile and worst as counters (in milliseconds).
void BM_LevelMakerFrameShare(benchmark::State& state) {
  const int molecules = static_cast<int>(levels::BookMolecules().size());
  std::vector<double> millis;
  for (auto _ : state) {
    millis.clear();
    for (int seed = 1; seed <= kSeeds; ++seed) {
      levels::GeneratorRequest request;
      request.seed = static_cast<std::uint64_t>(seed);
      request.band = {8, 12};
      request.molecule = seed % molecules;
      levels::LevelMaker maker(request);
      bool done = false;
      while (!done) {
        const auto begin = std::chrono::steady_clock::now();
        done = maker.StepFor(levels::kFrameShare);
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
      }
    }
  }
  std::sort(millis.begin(), millis.end());
  state.counters["shares"] = static_cast<double>(millis.size());
  state.counters["p99_ms"] =
      millis[std::min(millis.size() - 1, static_cast<std::size_t>(0.99 * millis.size()))];
  state.counters["max_ms"] = millis.back();
}
BENCHMARK(BM_LevelMakerFrameShare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
