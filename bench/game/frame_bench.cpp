// The entity framework under the game's own contexts: an idle frame of a large schedule,
// a watched Tile replacement, and entity churn. Each reports heap allocations per step.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/events/event_systems.h"
#include "game/frame/scene_controller.h"

namespace slidelab {
namespace {

// A reactive system that does nothing with what it gets.
class IdleSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  IdleSystem(Contexts& c, const ecs::Matcher& trigger)
      : ReactiveSystem(c.game, {ecs::Trigger{trigger, ecs::GroupEvent::Added}}) {}

 protected:
  bool Filter(GameEntity&) override { return true; }
  void Execute(std::vector<GameEntity*>& entities) override { benchmark::DoNotOptimize(entities); }
};

void FillBoard(Contexts& c) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) {
      c.game.CreateEntity().isPiece(true).AddTile(CellPair{x, y}).AddAsset(std::string("Cube1"));
    }
  }
}

// 40 systems: event systems, clean-up systems and reactive systems, nothing changing.
void BM_IdleFrameOf40Systems(benchmark::State& state) {
  Contexts c;
  FillBoard(c);
  ecs::Feature schedule;
  const ecs::Matcher triggers[] = {GameMatcher::Tile(),      GameMatcher::Position(),
                                   GameMatcher::Board(),     GameMatcher::Level(),
                                   GameMatcher::Reset(),     GameMatcher::Asset(),
                                   GameMatcher::TileMoved(), GameMatcher::ScreenSizeChange()};
  for (int i = 0; i < 2; ++i) {
    for (const ecs::Matcher& m : triggers) schedule.Add<IdleSystem>(c, m);
  }
  schedule.Add<GameEventSystems>(c);       // 5
  schedule.Add<GameEventSystems>(c);       // 5
  schedule.Add<SceneEventSystems>(c);      // 1
  schedule.Add<PopupEventSystems>(c);      // 2
  schedule.Add<GameScoreEventSystems>(c);  // 2
  schedule.Add<GoLabEventSystems>(c);      // 3
  schedule.Add<InputCleanupSystems>(c);    // 1
  schedule.Add<GameCleanupSystems>(c);     // 3
  schedule.Add<DestroyScreenSizeChangeSystem>(c);
  schedule.Add<GoLabsCleanupSystem>(c);  // 16 + 22 + 2 = 40
  schedule.Initialize();
  for (int i = 0; i < 10; ++i) {
    schedule.Execute();
    schedule.Cleanup();
  }
  const auto before = bench_alloc::Count();
  for (auto _ : state) {
    schedule.Execute();
    schedule.Cleanup();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrameOf40Systems);

// ReplaceTile on an entity in three groups, watched by two collectors and the Tile index.
void BM_ReplaceTileWatched(benchmark::State& state) {
  Contexts c;
  FillBoard(c);
  auto& player = c.game.CreateEntity();
  player.isPiece(true).isInteractive(true).AddTile(CellPair{2, 5}).AddPlayer(4);
  c.game.GetGroup(GameMatcher::AllOf({GameMatcher::Tile(), GameMatcher::Piece()}));
  c.game.GetGroup(GameMatcher::AllOf({GameMatcher::Tile(), GameMatcher::Player()}));
  // The Tile group itself is the third, and carries the index.
  TileEventSystem tileEvents(c.game);
  IdleSystem watcher(c, GameMatcher::AllOf({GameMatcher::Tile(), GameMatcher::Player()}));
  CellPair cells[] = {{2, 5}, {8, 5}};
  for (int i = 0; i < 4; ++i) player.ReplaceTile(cells[i % 2]);
  int i = 0;
  const auto before = bench_alloc::Count();
  for (auto _ : state) {
    player.ReplaceTile(cells[++i & 1]);
  }
  state.counters["allocs_per_replace"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReplaceTileWatched);

// Create and destroy 1,000 entities with three components each.
void BM_CreateDestroy1000(benchmark::State& state) {
  Contexts c;
  std::vector<GameEntity*> made;
  made.reserve(1000);
  auto step = [&] {
    for (int i = 0; i < 1000; ++i) {
      auto& e = c.game.CreateEntity();
      e.isPiece(true).AddTile(CellPair{i % 9, i % 16}).AddObstacle(9);
      made.push_back(&e);
    }
    for (GameEntity* e : made) e->Destroy();
    made.clear();
  };
  step();  // warm the pools and the index's buckets
  const auto before = bench_alloc::Count();
  for (auto _ : state) step();
  state.counters["allocs_per_step"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CreateDestroy1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace slidelab

BENCHMARK_MAIN();
