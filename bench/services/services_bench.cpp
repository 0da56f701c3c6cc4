// The cost of analytics on the frame thread (with and without the server's outbox), and of
// the worker's writes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "game/services/analytics_events.h"
#include "game/services/firebase_event_track_system.h"
#include "platform/headless/headless_platform.h"
#include "platform/services/embedded_services.h"

namespace {

// The process id in the name keeps two benchmark runs at the same time out of each other's files.
class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("slidelab-bench-" + std::to_string(::getpid()))) {
    // Ids are reused, so a folder left by an earlier process that never reached its destructor may
    // bear this name; it is emptied before use.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The analytics sender on a scene object, run every frame as a schedule is.
class Sender : public engine::Behaviour {
 protected:
  void Awake() override {
    systems_.Add<slidelab::FirebaseEventTrackSystem>(slidelab::Contexts::sharedInstance(),
                                                     engine());
  }
  void Update() override {
    systems_.Execute();
    systems_.Cleanup();
  }

 private:
  ecs::Feature systems_;
};

struct World {
  TempFolder folder;
  headless::HeadlessPlatform platform;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<services::EmbeddedServices> services;

  explicit World(std::optional<services::ServerOptions> server = std::nullopt) {
    slidelab::Contexts::ResetSharedInstance();
    engine::EngineOptions options;
    options.logToConsole = false;
    engine = std::make_unique<engine::Engine>(platform, options);
    services = std::make_unique<services::EmbeddedServices>(
        *engine, folder.path(), services::EmbeddedServices::kDefaultStoreUrl, std::move(server));
    engine->SetServices(services.get());
  }
  ~World() {
    services->Detach();
    engine->SetServices(nullptr);
    services.reset();
    engine.reset();
    slidelab::Contexts::ResetSharedInstance();
  }
};

// One frame in which three events are raised and sent; the rows are written by the worker.
void FrameSendingThreeAnalyticsEvents(benchmark::State& state, World& world) {
  world.engine->CreateObject("Sender")->AddComponent<Sender>();
  world.engine->Step(1.0f / 60);
  auto& events = slidelab::Contexts::sharedInstance().eventTracker;
  std::int64_t frames = 0;
  for (auto _ : state) {
    slidelab::RaiseAnalyticsEvent(events, "board_started");
    slidelab::RaiseAnalyticsEvent(events, "playing_board_1-1");
    slidelab::RaiseAnalyticsEvent(events, "score");
    world.engine->Step(1.0f / 60);
    if (++frames % 256 == 0) {
      state.PauseTiming();
      world.services->Drain();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * 3);
}

void BM_FrameSendingThreeAnalyticsEvents(benchmark::State& state) {
  World world;
  FrameSendingThreeAnalyticsEvents(state, world);
}
BENCHMARK(BM_FrameSendingThreeAnalyticsEvents)->Unit(benchmark::kMicrosecond);

// The same with a server, which is down (nothing listens on the port): every event also
// goes into the outbox, which keeps growing up to its bound while the sender backs off.
void BM_FrameSendingThreeAnalyticsEventsWithTheOutbox(benchmark::State& state) {
  services::ServerOptions server;
  server.url = "http://127.0.0.1:9";
  World world(server);
  FrameSendingThreeAnalyticsEvents(state, world);
}
BENCHMARK(BM_FrameSendingThreeAnalyticsEventsWithTheOutbox)->Unit(benchmark::kMicrosecond);

// A thousand events logged and written to the database file.
void BM_ThousandEventsWritten(benchmark::State& state) {
  World world;
  auto& analytics = world.services->backend().analytics();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) analytics.LogEvent("playing_board_1-1");
    // Drained inside the timed loop, so an iteration covers the writes as well as the LogEvent
    // calls.
    world.services->Drain();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
// Wall-clock time is used because the writing happens on the worker, which the main thread's CPU
// time would miss.
BENCHMARK(BM_ThousandEventsWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
