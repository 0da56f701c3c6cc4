// The desktop backend: drawing the board with the software renderer off screen at
// 1080 x 1920, a frame whose list did not change, the engine's draw list of the board, and
// start-up to the first drawn frame. SLIDELAB_BENCH_ASSETS names another sprite folder
// (for example art in the making); the game's own assets serve the rest.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "game/game.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/replay.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Roots() {
  std::vector<fs::path> roots;
  if (const char* extra = std::getenv("SLIDELAB_BENCH_ASSETS")) roots.emplace_back(extra);
  roots.emplace_back(SLIDELAB_ASSETS_DIR);
  roots.emplace_back(SLIDELAB_BUILD_ASSETS_DIR);
  return roots;
}

// Level 101 on a full 9 x 16 floor with obstacles, characters and end cells: every cell
// of the largest board drawn.
class FullBoard {
 public:
  FullBoard() {
    folder_ = fs::temp_directory_path() / ("slidelab-sdl-bench-" + std::to_string(::getpid()));
    std::string map, block, setup;
    for (int k = 0; k < 16; ++k) {
      const int y = 15 - k;
      for (int x = 0; x < 9; ++x) {
        const char* sep = x < 8 ? " " : "\n";
        map += std::to_string(1 + (x + y) % 4) + sep;
        const bool obstacle = (x + 2 * y) % 7 == 0 && y != 5;
        block += std::string(obstacle ? std::to_string(1 + (x + y) % 5) : "0") + sep;
        int code = 0;
        if (y == 5 && x % 2 == 0) code = 1 + x / 2;
        if (y == 12 && x % 2 == 1) code = -(1 + x / 2);
        setup += std::to_string(code) + sep;
      }
    }
    for (const auto& [dir, name, text] :
         {std::tuple{"Map", "M1", map}, {"Block", "B1", block}, {"Setup", "101", setup}}) {
      fs::create_directories(folder_ / dir);
      std::ofstream(folder_ / dir / (std::string(name) + ".txt")) << text;
    }
    replay::ReplayOptions options;
    options.assetsDir = folder_;
    options.scene = 4;
    options.level = 101;
    game_ = std::make_unique<replay::Replay>(options);
    game_->runner().RunFrames(30);
  }
  ~FullBoard() {
    game_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  replay::Replay& game() { return *game_; }
  const engine::DrawList& list() { return game_->platform().lastDrawList(); }

 private:
  fs::path folder_;
  std::unique_ptr<replay::Replay> game_;
};

// A software renderer drawing into a 1080 x 1920 picture in memory.
struct SoftwareTarget {
  SoftwareTarget() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

void BM_DrawBoardFrameSoftware1080x1920(benchmark::State& state) {
  TTF_Init();
  FullBoard board;
  SoftwareTarget target;
  sdl::AssetFiles files(Roots());
  {
    sdl::DrawListRenderer drawer(target.renderer, files);
    drawer.Draw(board.list());  // rasterises every sprite once
    for (auto _ : state) {
      drawer.Draw(board.list());
      benchmark::DoNotOptimize(target.surface->pixels);
    }
    state.counters["items"] = static_cast<double>(board.list().items.size());
  }
  TTF_Quit();
}
BENCHMARK(BM_DrawBoardFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

// A window's frame in which nothing moved: the list is compared and nothing is drawn.
void BM_UnchangedFrameIsNotDrawn(benchmark::State& state) {
  FullBoard board;
  sdl::WindowOptions options;
  options.offscreen = true;
  options.width = 1080;
  options.height = 1920;
  options.resourceRoots = Roots();
  auto platform = sdl::SdlPlatform::Create(options);
  if (!platform) {
    state.SkipWithError(platform.error().c_str());
    return;
  }
  (*platform)->Present(board.list());
  for (auto _ : state) (*platform)->Present(board.list());
  state.counters["frames_drawn"] = (*platform)->framesDrawn();
}
BENCHMARK(BM_UnchangedFrameIsNotDrawn)->Unit(benchmark::kMicrosecond);

// The engine's whole idle frame of the full board on the headless backend, which ends in
// building the draw list: the list costs at most this.
void BM_BoardDrawListFrame(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) board.game().engine().Step(1.0f / 60);
  state.counters["items"] = static_cast<double>(board.list().items.size());
}
BENCHMARK(BM_BoardDrawListFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the board scene's first drawn frame in an off-screen window: the
// window, the engine, the game, the scene and its first two frames (the board is built in
// the first and drawn with its views from the second).
void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      sdl::WindowOptions options;
      options.offscreen = true;
      options.width = 1080;
      options.height = 1920;
      options.resourceRoots = Roots();
      options.dataDir = fs::temp_directory_path() / "slidelab-sdl-bench-data";
      auto platform = sdl::SdlPlatform::Create(options);
      if (!platform) {
        state.SkipWithError(platform.error().c_str());
        return;
      }
      slidelab::Contexts::ResetSharedInstance();
      engine::EngineOptions engineOptions;
      engineOptions.resourceRoots = Roots();
      engineOptions.logToConsole = false;
      auto engine = std::make_unique<engine::Engine>(**platform, engineOptions);
      auto game = std::make_unique<slidelab::Game>(*engine);
      slidelab::Contexts::sharedInstance().game.ReplaceLevel(slidelab::GameLevel::LEVEL_1_1);
      engine->scenes().LoadSceneNow(slidelab::Game::kBoardScene);
      engine->Step(1.0f / 60);
      engine->Step(1.0f / 60);
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      benchmark::DoNotOptimize((*platform)->framesDrawn());
      engine.reset();
      game.reset();
      slidelab::Contexts::ResetSharedInstance();
    }
  }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
