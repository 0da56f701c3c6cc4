// The board scene on the headless backend: a frame that handles a swipe, rebuilding the
// largest board with its views, and an idle frame's heap allocations.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "replay/replay.h"

namespace {

// Level 101 on a full 9 x 16 floor with obstacles and characters; the end cell of C
// stays empty (there is no C), so no move ever solves it.
class LargestBoard {
 public:
  LargestBoard() {
    folder_ =
        std::filesystem::temp_directory_path() / ("slidelab-bench-" + std::to_string(::getpid()));
    std::string map, block, setup;
    for (int k = 0; k < 16; ++k) {
      const int y = 15 - k;
      for (int x = 0; x < 9; ++x) {
        const char* sep = x < 8 ? " " : "\n";
        map += std::string("1") + sep;
        const bool obstacle = (x + 2 * y) % 7 == 0 && y != 5;
        block += std::string(obstacle ? std::to_string(1 + (x + y) % 4) : "0") + sep;
        int code = 0;
        if (y == 5 && x == 2) code = 4;
        if (y == 12 && x % 3 == 1) code = 2;
        if (y == 14 && x == 8) code = -1;
        if (y == 0 && x % 2 == 0) code = -2;
        setup += std::to_string(code) + sep;
      }
    }
    Write("Map/M1", map);
    Write("Block/B1", block);
    Write("Setup/101", setup);
    Write("Default/Score", "101=10\n");
    replay::ReplayOptions options;
    options.assetsDir = folder_;
    options.scene = 4;
    options.level = 101;
    game_ = std::make_unique<replay::Replay>(options);
    game_->runner().RunFrames(3);
  }
  ~LargestBoard() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  replay::Replay& game() { return *game_; }

 private:
  void Write(const std::string& resource, const std::string& text) {
    const auto file = folder_ / (resource + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path folder_;
  std::unique_ptr<replay::Replay> game_;
};

double TimeOneFrame(replay::Replay& game) {
  const auto start = std::chrono::steady_clock::now();
  game.engine().Step(headless::HeadlessRunner::kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only the frame of the release is measured: it slides the character, counts the move,
// tests for a win and tells the views.
void BM_FrameHandlingASwipe(benchmark::State& state) {
  LargestBoard board;
  auto& game = board.game();
  bool right = true;
  for (auto _ : state) {
    slidelab::GameEntity* o = nullptr;
    for (auto* e : game.contexts().game.GetEntities()) {
      if (e->hasPlayer() && e->player().type == 4) o = e;
    }
    const auto cell = o->tile().value;
    const auto at = *game.CellCenter(cell.x, cell.y);
    game.platform().QueueTouch(engine::TouchPhase::Began, at);
    game.runner().RunFrames(1);
    game.platform().QueueTouch(engine::TouchPhase::Ended,
                               at + engine::Vec2{right ? 100.0f : -100.0f, 0});
    state.SetIterationTime(TimeOneFrame(game));
    right = !right;
    game.runner().RunFrames(15);  // let the slide finish
  }
}
BENCHMARK(BM_FrameHandlingASwipe)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A reset rebuilds every piece, flags the old ones and makes the new views.
void BM_RebuildLargestBoard(benchmark::State& state) {
  LargestBoard board;
  auto& game = board.game();
  for (auto _ : state) {
    game.contexts().game.boardEntity()->isReset(true);
    state.SetIterationTime(TimeOneFrame(game));
    game.runner().RunFrames(2);
  }
  int pieces = 0;
  for (auto* e : game.contexts().game.GetEntities()) pieces += e->isPiece();
  state.counters["pieces"] = pieces;
}
BENCHMARK(BM_RebuildLargestBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdleBoardFrame(benchmark::State& state) {
  LargestBoard board;
  auto& game = board.game();
  game.runner().RunFrames(60);
  const auto before = bench_alloc::Count();
  for (auto _ : state) game.engine().Step(headless::HeadlessRunner::kStep);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
