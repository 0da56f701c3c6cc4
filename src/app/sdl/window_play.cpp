/*
 * Opens the window, builds the engine, the services and the game on top of it, runs the frame loop
 * until the window or the game asks to quit, and takes everything down in a fixed order. Failures
 * before the engine exists return at once; once finish is defined, the exits go through it.
 * SIGUSR1 only raises a flag, which the loop looks at between frames to write the state file.
 * SDL's performance counter times the start-up, the game's steps and the pacing.
 */
#include "app/sdl/window_play.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "app/sdl/game_state_file.h"
#include "app/sdl/screenshot.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"
#include "game/game.h"
#include "platform/sdl/data_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/services/embedded_services.h"

namespace app {
namespace {

// Of the ordinary variables, volatile sig_atomic_t is the kind a signal handler may write. The
// handler does no more than that, because allocating memory or writing files is not allowed inside
// one.
volatile std::sig_atomic_t stateWanted = 0;

void OnStateSignal(int) {
  stateWanted = 1;
}

// On a dense display the renderer has more pixels than the window has points: 1600 pixels across
// 800 points give 2. The axes are measured apart, and a window size of 0 gives 1 so that nothing
// is divided by zero.
engine::Vec2 PixelsPerPoint(const sdl::SdlPlatform& platform) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(platform.window(), &ww, &wh);
  SDL_GetRendererOutputSize(platform.renderer(), &pw, &ph);
  return {ww > 0 ? static_cast<float>(pw) / ww : 1.0f, wh > 0 ? static_cast<float>(ph) / wh : 1.0f};
}

}  // namespace

int PlayInWindow(const CommandLine& line) {
  // Read first, so that the times in the log include opening the window and building the game.
  const Uint64 launched = SDL_GetPerformanceCounter();
  // Before the window shows, so that a request that comes early waits for the loop.
  if (line.stateFile) std::signal(SIGUSR1, OnStateSignal);
  std::vector<std::filesystem::path> roots;
  // The player's folder goes into the list ahead of the game's own. It is checked before any
  // window opens, so a wrong one ends with a message and status 2.
  if (line.options.assetsDir) {
    if (auto folder = engine::CheckResourceFolder(*line.options.assetsDir); !folder) {
      std::cerr << "slidelab: " << folder.error() << "\n";
      return 2;
    }
    roots.push_back(*line.options.assetsDir);
  }
  roots.push_back(line.options.gameAssetsDir);

  sdl::WindowOptions window;
  window.resourceRoots = roots;
  // The backend's folder goes only into the window's list; the engine is given roots without it.
  window.resourceRoots.push_back(line.backendAssetsDir);
  window.dataDir = line.options.dataDir;
  if (!line.options.locale.empty()) window.locale = line.options.locale;
  // Without --screen the size stays at the default in WindowOptions, not the one in the replay
  // options.
  if (line.screenGiven) {
    window.width = line.options.screenWidth;
    window.height = line.options.screenHeight;
  }
  auto platform = sdl::SdlPlatform::Create(window);
  if (!platform) {
    std::cerr << "slidelab: cannot open the game window: " << platform.error() << "\n"
              << "  Without a display, play the board as text with 'slidelab --terminal', or\n"
              << "  replay a script with 'slidelab --headless' (see 'slidelab --help').\n";
    return 1;
  }
  sdl::SdlPlatform& sdlPlatform = **platform;

  // The game's state is shared by the whole process, so it is started afresh here and cleared
  // again in finish.
  slidelab::Contexts::ResetSharedInstance();
  engine::EngineOptions options;
  options.resourceRoots = roots;
  // Without --seed each launch draws a new seed; the one in the options would be the same every
  // time.
  options.randomSeed = line.seedGiven ? line.options.seed : std::random_device{}();
  // A stall (a dragged window) is not a leap in game time.
  options.maxDeltaTime = 0.1f;
  auto engine = std::make_unique<engine::Engine>(sdlPlatform, options);
  // The services keep their database in the preferences' folder; one that cannot be made
  // is reported by the menu's dependency check.
  const auto dataFolder =
      line.options.dataDir
          ? line.options.dataDir
          : sdl::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (dataFolder) {
    std::error_code ignored;
    // The error code keeps a folder that cannot be made from throwing and ending the start-up
    // here.
    std::filesystem::create_directories(*dataFolder, ignored);
  }
  auto services = std::make_unique<services::EmbeddedServices>(
      *engine, dataFolder, services::EmbeddedServices::kDefaultStoreUrl,
      services::ConfiguredServer(line.options.server, dataFolder, engine->log()));
  // The engine gets a plain pointer while the services also refer to the engine, so neither owns
  // the other. That is why finish has to undo the tie in order.
  engine->SetServices(services.get());
  auto game = std::make_unique<slidelab::Game>(*engine);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto msSinceLaunch = [&] {
    return std::to_string(
        static_cast<int>((SDL_GetPerformanceCounter() - launched) * 1000.0 / frequency));
  };
  engine->log().Info(std::string("window drawn by SDL's ") + sdlPlatform.rendererName() +
                     " renderer at " + std::to_string(sdlPlatform.refreshRate()) + " Hz, open " +
                     msSinceLaunch() + " ms after start");
  // Left to themselves, the locals would be destroyed in reverse order: the game, then the
  // services, then the engine, with the game gone before the scene objects that still use it. Any
  // new exit below must therefore return through finish. The platform is declared earlier and
  // outlives them all, as the engine refers to it.
  auto finish = [&](int status) {
    services->Detach();  // the worker finishes its writes and hands nothing more back
    engine.reset();      // scene objects first: their views hold entity links
    services.reset();
    game.reset();
    slidelab::Contexts::ResetSharedInstance();
    return status;
  };
  if (line.options.level) {
    // Checked before the cast, so that GameLevel never holds a number that is no level.
    if (!slidelab::IsGameLevel(*line.options.level)) {
      std::cerr << "slidelab: level " << *line.options.level << " is not a level (101 to 805)\n";
      return finish(2);
    }
    // Set before the scene is loaded, so that the scene finds the chosen level when it starts.
    slidelab::Contexts::sharedInstance().game.ReplaceLevel(
        static_cast<slidelab::GameLevel>(*line.options.level));
  }
  if (line.options.scene < 0 || line.options.scene >= engine->scenes().sceneCount()) {
    std::cerr << "slidelab: scene " << line.options.scene << " is not in the build list\n";
    return finish(2);
  }
  engine->scenes().LoadSceneNow(line.options.scene);

  const double period = 1.0 / sdlPlatform.refreshRate();
  // Taken after loading, so that the first step does not count the loading time as game time.
  Uint64 last = SDL_GetPerformanceCounter();
  bool firstDrawn = false;
  while (!sdlPlatform.quitCalled() && !engine->quitRequested()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    // Measured from one frame's start to the next, so the time slept at the end of a frame is
    // included.
    engine->Step(static_cast<float>((start - last) / frequency));
    last = start;
    if (!firstDrawn && sdlPlatform.drewLastFrame()) {
      firstDrawn = true;
      engine->log().Info("first frame drawn " + msSinceLaunch() + " ms after start");
    }
    if (stateWanted && line.stateFile) {
      // Cleared before writing: a signal that comes during the write raises the flag again and
      // gets a fresh file in the next round.
      stateWanted = 0;
      if (auto written = WriteGameState(*engine, PixelsPerPoint(sdlPlatform), *line.stateFile);
          !written) {
        // A state file that cannot be written is only logged; the game plays on.
        engine->log().Error(written.error());
      }
    }
    // Vsync paces the frames that are drawn; an undrawn frame, or a display that does not
    // wait, sleeps out the rest of its period.
    const double spent = (SDL_GetPerformanceCounter() - start) / frequency;
    // At 60 Hz the period is about 16.67 ms. After 4 ms of work 12.67 ms are left, and the cast
    // cuts that to 12, so the sleep asked for never exceeds the rest of the period.
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
  }
  return finish(0);
}

}  // namespace app
