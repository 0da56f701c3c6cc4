#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/frame/contexts/contexts.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"
#include "platform/services/embedded_services.h"
#include "replay/script.h"

namespace replay {

struct ReplayOptions {
  // Looked up first; the game's own assets serve what it lacks.
  std::optional<std::filesystem::path> assetsDir;
  // The game's own assets: the source tree's, or an installed program's.
  std::filesystem::path gameAssetsDir = SLIDELAB_ASSETS_DIR;
  // Preferences in "prefs.json" there; without it they live in memory only.
  std::optional<std::filesystem::path> dataDir;
  // The services keep their database and read their files in the data folder, unless this
  // keeps them in memory (a fuzz target that only looks at the preferences).
  bool servicesInMemory = false;
  // The game's server ("http://host:port"); else the data folder's settings may name one.
  std::optional<std::string> server;
  int scene = 0;
  std::optional<int> level;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::uint32_t seed = 1;
  // The locale the game is told the system speaks ("de_DE.UTF-8", "de"); empty: none, so
  // English unless the preferences say otherwise.
  std::string locale;
  // The calendar time the game sees, seconds since 1970-01-01 UTC; a replay keeps it fixed,
  // so that the day's experiment is the same on every run.
  std::int64_t utcSeconds = kReplayUtcSeconds;
  static constexpr std::int64_t kReplayUtcSeconds = 1799064000;  // Monday 2027-01-04, 12:00
};

// The game on the headless backend, driven by script lines at a fixed step of 1/60 s.
class Replay {
 public:
  // Boots the game and loads the scene; a bad option is an error (see Start).
  explicit Replay(const ReplayOptions& options);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Empty when the game started; else why not (unknown scene, a value that is no level).
  const std::string& startError() const { return startError_; }

  // Runs the lines in order; the first line that cannot be carried out stops the run with
  // its line number.
  engine::Status Run(const std::vector<ScriptLine>& lines);
  engine::Status Run(const ScriptLine& line);

  // What happened, as one JSON object.
  nlohmann::ordered_json Dump();
  // Every active button and text label of the scene in drawing order, with its path (as
  // `click` takes it), its text and whether it can be pressed.
  nlohmann::ordered_json UiDump() const;
  // The music playing, both mute settings and every sound played, in order.
  nlohmann::ordered_json AudioDump() const;
  // The dump as text: one key a line, one list entry a line.
  static std::string FormatDump(const nlohmann::ordered_json& dump);

  // The screen point (pixels) of the centre of a board cell; an error without a board.
  engine::Result<engine::Vec2> CellCenter(int x, int y) const;

  engine::Engine& engine() { return *engine_; }
  headless::HeadlessPlatform& platform() { return *platform_; }
  headless::HeadlessRunner& runner() { return *runner_; }
  services::EmbeddedServices& services() { return *services_; }
  const engine::MemoryLogSink& log() const { return *log_; }
  slidelab::Contexts& contexts() { return slidelab::Contexts::sharedInstance(); }

 private:
  std::unique_ptr<headless::HeadlessPlatform> platform_;
  std::shared_ptr<engine::MemoryLogSink> log_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<services::EmbeddedServices> services_;
  std::unique_ptr<slidelab::Game> game_;
  std::unique_ptr<headless::HeadlessRunner> runner_;
  std::string startError_;
};

}  // namespace replay
