// The framework on a context of its own: entity churn with and without a group watching.

#include <benchmark/benchmark.h>

#include <vector>

#include "ecs/declare.h"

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

void Churn(benchmark::State& state, BenchContext& context) {
  std::vector<BenchEntity*> made;
  made.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      auto& e = context.CreateEntity();
      e.isMark(true).AddCell(i % 9, i % 16).AddCode(9);
      made.push_back(&e);
    }
    for (BenchEntity* e : made) e->Destroy();
    made.clear();
  }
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

}  // namespace

BENCHMARK_MAIN();
