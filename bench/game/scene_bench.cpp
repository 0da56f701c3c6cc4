// Scene loads: the old scene's teardown, building the new one and its controller's first
// frame; and the heap allocations of an idle frame of the main menu.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "game/game.h"
#include "replay/replay.h"

namespace {

using slidelab::Game;

// Every iteration loads the scene again over itself. A logic scene changes through its
// Scene request: the frame of the teardown and the load, then the new controller's first
// frame. The consent and splash scenes have no controller and are loaded directly, then
// run their first frame.
void BM_LoadScene(benchmark::State& state) {
  const int scene = static_cast<int>(state.range(0));
  replay::ReplayOptions options;
  options.scene = scene;
  replay::Replay game(options);
  // The question stays open, so that the consent scene does not move on by itself.
  game.runner().RunFrames(2);
  const bool logic = scene >= Game::kMenuScene && scene <= Game::kBoardScene;
  for (auto _ : state) {
    if (logic) {
      game.contexts().scene.ReplaceScene(static_cast<slidelab::SceneType>(scene));
      game.runner().RunFrames(2);
    } else {
      game.engine().scenes().LoadSceneNow(scene);
      game.runner().RunFrames(1);
    }
  }
  state.SetLabel(std::string(game.engine().scenes().activeSceneName()));
}
BENCHMARK(BM_LoadScene)
    ->Arg(Game::kConsentScene)
    ->Arg(Game::kMenuScene)
    ->Arg(Game::kBoardScene)
    ->Arg(Game::kSplashScene)
    ->Unit(benchmark::kMicrosecond);

// The main menu with nothing happening (the mascot gestures every two seconds).
void BM_MenuIdleFrame(benchmark::State& state) {
  replay::ReplayOptions options;
  options.scene = Game::kMenuScene;
  replay::Replay game(options);
  game.runner().RunFrames(120);
  const auto before = bench_alloc::Count();
  for (auto _ : state) game.runner().RunFrames(1);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
