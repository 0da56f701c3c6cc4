// The framework on a context of its own: entity churn with and without a group watching,
// walking a group, and an idle frame of reactive systems. Steps that should not touch the
// heap report their allocations.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ecs/declare.h"
#include "ecs/entity_index.h"
#include "ecs/reactive_system.h"
#include "game/alloc_counter.h"

namespace {

struct CellComponent {
  int x = 0;
  int y = 0;
};
struct CodeComponent {
  int value = 0;
};
struct MarkComponent {};

#define BENCH_COMPONENTS(X)          \
  X(DATA, Cell, cell, CellComponent) \
  X(DATA, Code, code, CodeComponent) \
  X(FLAG, Mark, mark, MarkComponent)

ECS_DECLARE_CONTEXT(Bench, "Bench", BENCH_COMPONENTS)

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_step"] = benchmark::Counter(
      static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(state.iterations()));
}

void Churn(benchmark::State& state, BenchContext& context) {
  std::vector<BenchEntity*> made;
  made.reserve(1000);
  auto step = [&] {
    for (int i = 0; i < 1000; ++i) {
      auto& e = context.CreateEntity();
      e.isMark(true).AddCell(i % 9, i % 16).AddCode(9);
      made.push_back(&e);
    }
    for (BenchEntity* e : made) e->Destroy();
    made.clear();
  };
  step();  // warm the pools
  const auto before = bench_alloc::Count();
  for (auto _ : state) step();
  ReportAllocations(state, before);
}

// Create and destroy 1,000 entities with three components each.
void BM_CreateDestroy1000(benchmark::State& state) {
  BenchContext context;
  Churn(state, context);
}
BENCHMARK(BM_CreateDestroy1000)->Unit(benchmark::kMicrosecond);

// The same with a group of two of the components keeping up.
void BM_CreateDestroy1000Grouped(benchmark::State& state) {
  BenchContext context;
  context.GetGroup(BenchMatcher::AllOf({BenchMatcher::Cell(), BenchMatcher::Mark()}));
  Churn(state, context);
}
BENCHMARK(BM_CreateDestroy1000Grouped)->Unit(benchmark::kMicrosecond);

// The same with an index filing the entities by their cell, as the game files its tiles.
void BM_CreateDestroy1000Indexed(benchmark::State& state) {
  BenchContext context;
  context.AddEntityIndex(std::make_unique<ecs::EntityIndex<int>>(
      "Cell", context.GetGroup(BenchMatcher::Cell()), BenchComponentsLookup::Cell,
      [](const void* record) {
        const auto& cell = *static_cast<const CellComponent*>(record);
        return cell.x * 100 + cell.y;
      }));
  Churn(state, context);
}
BENCHMARK(BM_CreateDestroy1000Indexed)->Unit(benchmark::kMicrosecond);

// Walk a group of 10,000 entities with two components, summing a field of each.
void BM_WalkGroupOf10000(benchmark::State& state) {
  BenchContext context;
  for (int i = 0; i < 10000; ++i) context.CreateEntity().AddCell(i, -i).AddCode(i);
  auto& group = context.GetGroup(BenchMatcher::AllOf({BenchMatcher::Cell(), BenchMatcher::Code()}));
  for (auto _ : state) {
    long sum = 0;
    for (BenchEntity* e : group) sum += e->cell().x + e->code().value;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * group.count());
}
BENCHMARK(BM_WalkGroupOf10000)->Unit(benchmark::kMicrosecond);

// A reactive system that does nothing with what it gets.
class IdleSystem : public ecs::ReactiveSystem<BenchEntity> {
 public:
  IdleSystem(BenchContext& context, const ecs::Matcher& trigger)
      : ReactiveSystem(context, {ecs::Trigger{trigger, ecs::GroupEvent::Added}}) {}

 protected:
  bool Filter(BenchEntity&) override { return true; }
  void Execute(std::vector<BenchEntity*>& entities) override { benchmark::DoNotOptimize(entities); }
};

// One frame of 40 reactive systems whose collectors are empty.
void BM_IdleFrameOf40ReactiveSystems(benchmark::State& state) {
  BenchContext context;
  for (int i = 0; i < 100; ++i) context.CreateEntity().AddCell(i, i).AddCode(i);
  const ecs::Matcher triggers[] = {
      BenchMatcher::Cell(), BenchMatcher::Code(), BenchMatcher::Mark(),
      BenchMatcher::AllOf({BenchMatcher::Cell(), BenchMatcher::Code()})};
  ecs::Feature schedule;
  for (int i = 0; i < 40; ++i) schedule.Add<IdleSystem>(context, triggers[i % 4]);
  schedule.Initialize();
  schedule.Execute();
  const auto before = bench_alloc::Count();
  for (auto _ : state) schedule.Execute();
  ReportAllocations(state, before);
}
BENCHMARK(BM_IdleFrameOf40ReactiveSystems);

}  // namespace

BENCHMARK_MAIN();
