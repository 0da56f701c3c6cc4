/*
 * Boots the game on a headless platform, carries out script commands against it and collects the
 * outcome as JSON. The constructor builds platform, log, engine, services, game and runner in
 * turn, since later parts refer to earlier ones. Touch, key and text commands queue input on the
 * platform and then run frames so that the engine can take it in; a click or a resize runs none.
 * The contexts are one shared instance that the constructor and the destructor both reset, so two
 * replays must not be alive at once. Callers check startError before running lines, because a
 * failed start leaves no scene loaded.
 */
#include "replay/replay.h"

#include <cmath>

#include "engine/escaped_text.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "game/frame/scene/splash_animator.h"
#include "replay/game_state.h"

namespace replay {
namespace {

using slidelab::Contexts;
using slidelab::GameLevel;

// The limit of 216000 frames equals an hour only at 60 frames a second. With another step in the
// runner, the frames and wait commands would disagree about what an hour is.
static_assert(headless::HeadlessRunner::kStep == 1.0f / kFramesPerSecond,
              "the script's limits count frames of the runner's step");

// A swipe moves this far, in pixels, towards its direction.
constexpr float kSwipeTravel = 100;

// Screen points have their origin at the bottom left, so up is positive y.
engine::Vec2 Towards(Direction d) {
  switch (d) {
    case Direction::Up:
      return {0, kSwipeTravel};
    case Direction::Down:
      return {0, -kSwipeTravel};
    case Direction::Left:
      return {-kSwipeTravel, 0};
    case Direction::Right:
      return {kSwipeTravel, 0};
  }
  return {};
}

engine::Status Fail(const ScriptLine& line, const std::string& why) {
  return engine::Error{"script line " + std::to_string(line.number) + ": " + why};
}

}  // namespace

// Problems are stored in startError_ and followed by a return, so the scene is loaded only when
// the checks have passed. The parts are all built before the first check, which the destructor
// needs: it calls services_ without testing it.
Replay::Replay(const ReplayOptions& options) {
  // A replay is a fresh process state: nothing of an earlier game in the contexts, and the
  // splash not yet shown.
  Contexts::ResetSharedInstance();
  slidelab::SplashAnimator::ResetForNewProcess();
  if (options.dataDir) {
    std::error_code ignored;
    std::filesystem::create_directories(*options.dataDir, ignored);
    platform_ = std::make_unique<headless::HeadlessPlatform>(*options.dataDir / "prefs.json");
  } else {
    platform_ = std::make_unique<headless::HeadlessPlatform>();
  }
  platform_->SetScreenSize(options.screenWidth, options.screenHeight);
  platform_->SetSystemLocale(options.locale);

  engine::EngineOptions engineOptions;
  // The order of the roots decides which asset is found, so the optional folder has to go in
  // before the game's own.
  if (options.assetsDir) engineOptions.resourceRoots.push_back(*options.assetsDir);
  engineOptions.resourceRoots.push_back(options.gameAssetsDir);
  engineOptions.randomSeed = options.seed;
  // The seconds are copied into the lambda, since the engine may ask for the time long after the
  // options are gone.
  engineOptions.utcClock = [seconds = options.utcSeconds] { return seconds; };
  engineOptions.logToConsole = false;
  log_ = std::make_shared<engine::MemoryLogSink>();
  // The sink joins before the engine is built, so that messages from its start are kept for Dump.
  // It is shared between the engine and this object.
  engineOptions.logSinks.push_back(log_);
  engine_ = std::make_unique<engine::Engine>(*platform_, engineOptions);
  // The services keep their database beside the preferences; in memory without a folder,
  // or in a build without a database.
  const auto servicesDir = options.servicesInMemory ? std::nullopt : options.dataDir;
  // With servicesInMemory, servicesDir is empty even when a data folder is given. The database and
  // the server settings then make no use of that folder, while the preferences still do.
  services_ = std::make_unique<services::EmbeddedServices>(
      *engine_, servicesDir, services::EmbeddedServices::kDefaultStoreUrl,
      services::ConfiguredServer(options.server, servicesDir, engine_->log()));
  engine_->SetServices(services_.get());
  // Switched on before the game exists, so that events it sends while starting are recorded too.
  services_->embeddedBackend().RecordSentEvents(true);
  game_ = std::make_unique<slidelab::Game>(*engine_);
  runner_ = std::make_unique<headless::HeadlessRunner>(*engine_);
  // The lambda holds this, so the replay must stay at its address; the deleted copy operations see
  // to that.
  runner_->SetBeforeFrame([this] { services_->Drain(); });

  if (options.assetsDir) {
    if (auto folder = engine::CheckResourceFolder(*options.assetsDir); !folder) {
      startError_ = folder.error();
      return;
    }
  }
  if (options.level) {
    // Tested as a plain number, before the cast to GameLevel, so that the context is not given a
    // value that is no level.
    if (!slidelab::IsGameLevel(*options.level)) {
      startError_ = "level " + std::to_string(*options.level) + " is not a level (101 to 805)";
      return;
    }
    // The level chosen before the board starts, as the level book does.
    contexts().game.ReplaceLevel(static_cast<GameLevel>(*options.level));
  }
  if (options.scene < 0 || options.scene >= engine_->scenes().sceneCount()) {
    startError_ = "scene " + std::to_string(options.scene) + " is not in the build list (0 to " +
                  std::to_string(engine_->scenes().sceneCount() - 1) + ")";
    return;
  }
  engine_->scenes().LoadSceneNow(options.scene);
}

// The order is spelled out because the implicit one, the reverse of the declarations, would
// destroy the game and the services before the engine. The platform is left for last, as the
// engine was built on a reference to it.
Replay::~Replay() {
  // Scene objects first: their views still hold entity links.
  runner_.reset();
  // The engine's objects may still call the services as they go; nothing the worker does
  // after this is handed to the engine.
  services_->Detach();
  engine_.reset();
  services_.reset();
  game_.reset();
  Contexts::ResetSharedInstance();
}

// Stopping at a failed line undoes nothing: the effects of earlier lines remain and can still be
// dumped.
engine::Status Replay::Run(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    if (auto status = Run(line); !status) return status;
  }
  return {};
}

// The branches have no final else. A new command type compiles without a branch here, and its
// lines would then succeed and do nothing.
engine::Status Replay::Run(const ScriptLine& line) {
  using engine::TouchPhase;
  const Command& command = line.command;
  if (auto* c = std::get_if<RunFrames>(&command)) {
    runner_->RunFrames(c->count);
  } else if (auto* c = std::get_if<WaitSeconds>(&command)) {
    runner_->RunSeconds(c->seconds);
  } else if (auto* c = std::get_if<TapCell>(&command)) {
    // The cell becomes a point only when the line runs, so camera and board count as they are now,
    // not as they were when the script was parsed.
    auto at = CellCenter(c->x, c->y);
    if (!at) return Fail(line, at.error());
    platform_->QueueTap(*at);
    runner_->RunFrames(2);
  } else if (auto* c = std::get_if<SwipeCell>(&command)) {
    auto at = CellCenter(c->x, c->y);
    if (!at) return Fail(line, at.error());
    // The travel is in pixels, whatever the size of a tile: a swipe right from (540, 960) ends at
    // (640, 960).
    platform_->QueueSwipe(*at, *at + Towards(c->direction), 2);
    runner_->RunFrames(3);
  } else if (auto* c = std::get_if<RawTouch>(&command)) {
    // One line is one phase, so a script has to send its own began and ended.
    platform_->QueueTouch(c->phase, engine::Vec2{c->px, c->py});
    runner_->RunFrames(1);
  } else if (std::get_if<BackKey>(&command)) {
    platform_->QueueBackKey();
    runner_->RunFrames(1);
  } else if (auto* c = std::get_if<PressKey>(&command)) {
    platform_->QueueKey(c->key);
    runner_->RunFrames(1);
  } else if (auto* c = std::get_if<ClickButton>(&command)) {
    // Calls the button's click directly, with no touch, so a button lying on top does not get in
    // the way as it would for ButtonCenter. No frame runs here; changes that need one wait for a
    // later line.
    engine::SceneObject* object = engine_->FindByPath(c->path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      return Fail(line, "no active button at '" + engine::Escaped(c->path) + "'");
    }
    // Between frames, as a button handler runs.
    engine_->Guard([button] { button->Click(); });
  } else if (auto* c = std::get_if<ResizeScreen>(&command)) {
    platform_->SetScreenSize(c->width, c->height);
  } else if (auto* c = std::get_if<TypeText>(&command)) {
    platform_->QueueText(c->text);
    runner_->RunFrames(1);
  }
  return {};
}

engine::Result<engine::Vec2> Replay::CellCenter(int x, int y) const {
  return replay::CellCenter(*engine_, x, y);
}

// Only lists directly under a top-level key are spread over lines. Deeper values stay compact on
// one line, and an empty list stays beside its key as [].
std::string Replay::FormatDump(const nlohmann::ordered_json& dump) {
  // Log lines quote what the game read, in whatever bytes a file held: bytes that are not
  // UTF-8 are written as U+FFFD rather than stop the dump.
  const auto text = [](const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  };
  std::string out = "{\n";
  std::size_t i = 0;
  for (const auto& [key, value] : dump.items()) {
    out += "  " + text(nlohmann::ordered_json(key)) + ": ";
    if (value.is_array() && !value.empty()) {
      out += "[\n";
      for (std::size_t k = 0; k < value.size(); ++k) {
        out += "    " + text(value[k]) + (k + 1 < value.size() ? ",\n" : "\n");
      }
      out += "  ]";
    } else {
      out += text(value);
    }
    // The counter rises before the comparison, so the last key gets no comma: with two keys, 1 < 2
    // writes one and 2 < 2 does not.
    out += ++i < dump.size() ? ",\n" : "\n";
  }
  return out + "}\n";
}

nlohmann::ordered_json Replay::Dump() {
  using nlohmann::ordered_json;
  ordered_json out = GameState(*engine_, contexts());
  ordered_json log = ordered_json::array();
  for (const engine::LogEntry& entry : log_->entries()) {
    // The JSON library reads a braced list of pairs that each start with a string as an object, so
    // each log entry becomes an object with two keys.
    log.push_back({{"level", std::string(engine::ToString(entry.level))}, {"text", entry.text}});
  }
  out["log"] = log;
  out["events"] = services_->embeddedBackend().sentEvents();
  out["urls"] = platform_->openedUrls();
  out["ui"] = UiDump();
  out["audio"] = AudioDump();
  return out;
}

nlohmann::ordered_json Replay::UiDump() const {
  return UiState(*engine_);
}

nlohmann::ordered_json Replay::AudioDump() const {
  return AudioState(*engine_, platform_->playedSounds());
}

}  // namespace replay
