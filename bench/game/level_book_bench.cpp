// The level book and the lab on the headless backend: a frame while a card is dragged,
// loading each scene (teardown, load and the new controller's first frame), and the heap
// allocations of an idle frame of the book.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "alloc_counter.h"
#include "replay/replay.h"

namespace {

constexpr int kLabScene = 2;
constexpr int kLevelBookScene = 3;

std::unique_ptr<replay::Replay> Boot(int scene) {
  replay::ReplayOptions options;
  options.scene = scene;
  auto game = std::make_unique<replay::Replay>(options);
  // Past the pop-up overlay's fade at the start, which takes the touches until it ends.
  game->runner().RunFrames(30);
  return game;
}

double TimeFrames(replay::Replay& game, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) game.engine().Step(headless::HeadlessRunner::kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The finger goes back and forth over the card, 30 pixels a frame: every frame reports a
// move and tilts the card.
void BM_BookFrameWhileDragging(benchmark::State& state) {
  auto game = Boot(kLevelBookScene);
  engine::Vec2 at{400, 800};
  game->platform().QueueTouch(engine::TouchPhase::Began, at);
  game->runner().RunFrames(1);
  float step = 30;
  int n = 0;
  for (auto _ : state) {
    if (++n % 10 == 0) step = -step;
    at.x += step;
    game->platform().QueueTouch(engine::TouchPhase::Moved, at);
    state.SetIterationTime(TimeFrames(*game, 1));
  }
}
BENCHMARK(BM_BookFrameWhileDragging)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From one scene to the other: the frame that tears down and loads, then the new
// controller's first frame.
void LoadScene(benchmark::State& state, int from, int to) {
  auto game = Boot(from);
  auto type = [](int scene) {
    return scene == kLabScene ? slidelab::SceneType::LAB : slidelab::SceneType::LEVEL;
  };
  for (auto _ : state) {
    game->contexts().scene.ReplaceScene(type(to));
    state.SetIterationTime(TimeFrames(*game, 2));
    game->contexts().scene.ReplaceScene(type(from));
    game->runner().RunFrames(3);
  }
}
void BM_LoadLevelBookScene(benchmark::State& state) {
  LoadScene(state, kLabScene, kLevelBookScene);
}
void BM_LoadLabScene(benchmark::State& state) {
  LoadScene(state, kLevelBookScene, kLabScene);
}
BENCHMARK(BM_LoadLevelBookScene)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLabScene)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdleBookFrame(benchmark::State& state) {
  auto game = Boot(kLevelBookScene);
  game->runner().RunFrames(60);
  const auto before = bench_alloc::Count();
  for (auto _ : state) game->engine().Step(headless::HeadlessRunner::kStep);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleBookFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
