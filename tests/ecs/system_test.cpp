/*
 * Checks the systems that run on top of groups: collectors and reactive systems, features that
 * schedule them, event systems that call listeners, and the cleanup that destroys entities. A
 * component change is collected when it happens, but the entity is filtered and its value read
 * only when the system runs. The cases therefore make changes before, between and during runs, and
 * compare what each system recorded. For features, the order in which systems are added decides
 * whether a change is seen in the same frame or the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/cleanup_system.h"
#include "ecs/event_system.h"
#include "ecs/reactive_system.h"
#include "test_world.h"

namespace ecs_test {
namespace {

// A reactive system's own Execute(entities) hides the phase; run it as a schedule does.
void RunPhase(ecs::IExecuteSystem& system) {
  system.Execute();
}

// Records what it is given and can be told to fail.
class CellSystem : public ecs::ReactiveSystem<TestEntity> {
 public:
  // The Added trigger also collects replacements, which the cases below rely on.
  explicit CellSystem(TestContext& ctx)
      : ReactiveSystem(ctx, {ecs::Trigger{TestMatcher::Cell(), ecs::GroupEvent::Added}}) {}

  // One inner list per call of Execute, holding the x of each entity it was given, so the outer
  // size counts the runs.
  std::vector<std::vector<int>> runs;
  std::vector<int> retainsSeen;
  bool fail = false;
  // Optional hook, called for each entity after its x has been recorded, so a change it makes does
  // not alter what this run reports for that entity.
  std::function<void(TestEntity&)> during;

 protected:
  // An entity may have lost its Cell since it was collected, and Execute reads the Cell without
  // asking, so hasCell must be checked here.
  bool Filter(TestEntity& e) override { return e.hasCell() && !e.isMarked(); }
  void Execute(std::vector<TestEntity*>& entities) override {
    std::vector<int> xs;
    for (TestEntity* e : entities) {
      xs.push_back(e->cell().value.x);
      retainsSeen.push_back(e->retainCount());
      if (during) during(*e);
    }
    runs.push_back(xs);
    // Thrown after the run is recorded, so a failed run still counts in runs.
    if (fail) throw std::runtime_error("listener failed");
  }
};

TEST(ReactiveSystem, CollectsAtTheChangeAndFiltersAtTheRun) {
  TestContext ctx;
  CellSystem system(ctx);
  RunPhase(system);
  EXPECT_TRUE(system.runs.empty()) << "nothing collected, nothing run";

  auto& a = ctx.CreateEntity();
  auto& b = ctx.CreateEntity();
  a.AddCell(Cell{1, 0});
  b.AddCell(Cell{2, 0});
  a.ReplaceCell(Cell{3, 0});  // collected once, read at the run
  b.isMarked(true);           // no longer passes the filter
  RunPhase(system);
  ASSERT_EQ(system.runs.size(), 1u);
  EXPECT_EQ(system.runs[0], (std::vector<int>{3}));
  EXPECT_EQ(system.retainsSeen[0], 2)
      << "the context and the work list hold it; the collector is empty";
  EXPECT_EQ(a.retainCount(), 1) << "released after the run";

  // A change made during Execute is collected for the next run.
  system.during = [](TestEntity& e) {
    if (e.cell().value.x < 5) e.ReplaceCell(Cell{e.cell().value.x + 1, 0});
  };
  a.ReplaceCell(Cell{4, 0});
  RunPhase(system);
  RunPhase(system);
  RunPhase(system);
  // Together with the run at the top there are three. The first of the three calls sees 4 and
  // replaces it with 5, the second sees 5 and changes nothing, and the third has nothing
  // collected.
  EXPECT_EQ(system.runs.size(), 3u);
  EXPECT_EQ(system.runs.back(), (std::vector<int>{5}));
}

// Which changes each kind of trigger collects; two triggers on one group add up.
TEST(Collector, CollectsTheEventsItsTriggersAskFor) {
  struct Case {
    std::vector<ecs::GroupEvent> events;
    std::string expected;  // of "a" added, "r" replaced, "d" removed, "x" destroyed
  };
  const Case cases[] = {
      {{ecs::GroupEvent::Added}, "ar"},
      {{ecs::GroupEvent::Removed}, "dx"},
      {{ecs::GroupEvent::AddedOrRemoved}, "ardx"},
      {{ecs::GroupEvent::Added, ecs::GroupEvent::Removed}, "ardx"},
      {{ecs::GroupEvent::Removed, ecs::GroupEvent::Removed}, "dx"},
  };
  for (const Case& c : cases) {
    TestContext ctx;
    auto& group = ctx.GetGroup(TestMatcher::Cell());
    std::vector<ecs::Collector::Trigger> triggers;
    for (ecs::GroupEvent event : c.events) triggers.push_back({&group, event});
    ecs::Collector collector(triggers);
    auto& replaced = ctx.CreateEntity().AddCell(Cell{});
    auto& removed = ctx.CreateEntity().AddCell(Cell{});
    auto& destroyed = ctx.CreateEntity().AddCell(Cell{});
    // Drops what the three setup adds left in the collector, so only the four changes below are
    // seen.
    collector.Clear();
    auto& added = ctx.CreateEntity().AddCell(Cell{});
    replaced.ReplaceCell(Cell{1, 1});
    removed.RemoveCell();
    // The changes are made in the order a, r, d, x, and the expected strings rely on the collector
    // keeping that order.
    destroyed.Destroy();
    std::string got;
    for (ecs::Entity* e : collector.entities()) {
      // Compares addresses only, so the destroyed entity is never read; it is recognised as the
      // one left over.
      got += e == &added ? 'a' : e == &replaced ? 'r' : e == &removed ? 'd' : 'x';
    }
    EXPECT_EQ(got, c.expected) << "triggers: " << c.events.size();
  }
}

TEST(ReactiveSystem, ReleasesItsWorkListWhenExecuteFails) {
  TestContext ctx;
  CellSystem system(ctx);
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{1, 0});
  system.fail = true;
  EXPECT_THROW(RunPhase(system), std::runtime_error);
  // Only the context still holds the entity, so the work list let go of it although Execute threw.
  EXPECT_EQ(e.retainCount(), 1);
  system.fail = false;
  RunPhase(system);
  // The one recorded run is the failed one; the second call found nothing to do.
  EXPECT_EQ(system.runs.size(), 1u) << "the failed entities are not handed over again";
}

TEST(Feature, WalksEachPhaseDepthFirstInOrderOfAddition) {
  std::string log;
  struct Step : ecs::IInitializeSystem, ecs::IExecuteSystem {
    Step(std::string& log, char c) : log(log), c(c) {}
    std::string& log;
    char c;
    // Turns a lower-case letter into its capital, 'a' (97) into 'A' (65), so the log tells the two
    // phases apart.
    void Initialize() override { log += static_cast<char>(c - 32); }
    void Execute() override { log += c; }
  };
  struct Clean : ecs::ICleanupSystem {
    explicit Clean(std::string& log) : log(log) {}
    std::string& log;
    void Cleanup() override { log += '.'; }
  };
  ecs::Feature root;
  root.Add<Step>(log, 'a');
  auto& inner = root.Add<ecs::Feature>();
  inner.Add<Step>(log, 'b');
  inner.Add<Clean>(log);
  root.Add<Clean>(log);
  root.Add<Step>(log, 'c');
  root.Initialize();
  root.Execute();
  root.Cleanup();
  // The inner feature was added between a and c, so its b falls between them in both phases. The
  // two dots come from the cleanup steps, one nested and one at the root.
  EXPECT_EQ(log, "ABCabc..");
}

TEST(Feature, RunsAReactiveSystemFedEarlierInTheSameFrame) {
  TestContext ctx;
  auto& e = ctx.CreateEntity();
  struct Mover : ecs::IExecuteSystem {
    explicit Mover(TestEntity& e) : e(e) {}
    TestEntity& e;
    // Sets x to 0 on the first frame, when the entity has no Cell yet, and adds 1 on each later
    // frame.
    void Execute() override { e.ReplaceCell(Cell{e.hasCell() ? e.cell().value.x + 1 : 0, 0}); }
  };
  ecs::Feature schedule;
  auto& idleFirst = schedule.Add<CellSystem>(ctx);
  schedule.Add<Mover>(e);
  auto& fedLater = schedule.Add<CellSystem>(ctx);
  schedule.Execute();
  EXPECT_TRUE(idleFirst.runs.empty()) << "nothing collected yet when its turn came";
  EXPECT_EQ(fedLater.runs, (std::vector<std::vector<int>>{{0}}));
  // In this frame the first system handles the 0 left from the frame before, then the mover sets
  // 1, which the last system sees at once.
  schedule.Execute();
  EXPECT_EQ(idleFirst.runs, (std::vector<std::vector<int>>{{0}}));
  EXPECT_EQ(fedLater.runs, (std::vector<std::vector<int>>{{0}, {1}}));
}

TEST(Feature, RunsEachFedSystemOnceAcrossManySteps) {
  TestContext ctx;
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{7, 0});
  ecs::Feature schedule;
  auto& filledBeforeAdding = schedule.Add<CellSystem>(ctx);
  std::vector<CellSystem*> systems;
  // With the one added above this makes 71 systems, enough to go past 64.
  for (int i = 0; i < 70; ++i) systems.push_back(&schedule.Add<CellSystem>(ctx));
  schedule.Execute();
  EXPECT_TRUE(filledBeforeAdding.runs.empty()) << "collectors start empty";
  e.ReplaceCell(Cell{8, 0});
  schedule.Execute();
  // Nothing changed since the frame before, so this call must not run any of them again.
  schedule.Execute();
  EXPECT_EQ(filledBeforeAdding.runs, (std::vector<std::vector<int>>{{8}}));
  for (CellSystem* s : systems) EXPECT_EQ(s->runs.size(), 1u) << "past the first 64 as well";

  // Filled while it stood outside any schedule, it runs on the schedule's first frame.
  auto late = std::make_unique<CellSystem>(ctx);
  // Taken before the system is moved into the schedule, which owns it from then on.
  CellSystem& lateRef = *late;
  e.ReplaceCell(Cell{9, 0});
  ecs::Feature other;
  other.Add(std::move(late));
  other.Execute();
  EXPECT_EQ(lateRef.runs, (std::vector<std::vector<int>>{{9}}));
}

TEST(Feature, NestedSchedulesRunTheirFedSystemsInOrder) {
  TestContext ctx;
  auto& e = ctx.CreateEntity();
  struct Mover : ecs::IExecuteSystem {
    explicit Mover(TestEntity& e) : e(e) {}
    TestEntity& e;
    bool on = true;
    void Execute() override {
      if (on) e.ReplaceCell(Cell{e.hasCell() ? e.cell().value.x + 1 : 0, 0});
    }
  };
  ecs::Feature root;
  auto& before = root.Add<ecs::Feature>();
  auto& mover = root.Add<Mover>(e);
  auto& after = root.Add<ecs::Feature>();
  // Filled in after the nested schedules joined the root.
  auto& early = before.Add<CellSystem>(ctx);
  auto& late = after.Add<CellSystem>(ctx);
  root.Execute();
  EXPECT_TRUE(early.runs.empty());
  EXPECT_EQ(late.runs, (std::vector<std::vector<int>>{{0}}));
  // With the mover stopped, the next frame only serves the earlier system, which still has the 0
  // from the first frame. The frame after that must run neither.
  mover.on = false;
  root.Execute();
  root.Execute();
  EXPECT_EQ(early.runs, (std::vector<std::vector<int>>{{0}}));
  EXPECT_EQ(late.runs.size(), 1u);
  e.ReplaceCell(Cell{5, 0});  // between frames
  root.Execute();
  EXPECT_EQ(early.runs.back(), (std::vector<int>{5}));
  EXPECT_EQ(late.runs.back(), (std::vector<int>{5}));
}

// Describes one event to the event system templates at compile time: the entity and component
// types, their ids, and how to call a listener with the new value.
struct CellEvent {
  using EntityType = TestEntity;
  using Component = CellComponent;
  using ListenerComponent = CellListenerComponent;
  static constexpr int kComponent = TestComponentsLookup::Cell;
  static constexpr int kListener = TestComponentsLookup::CellListener;
  static void Notify(ICellListener& l, TestEntity& e, const CellComponent& c) {
    l.OnCell(e, c.value);
  }
};

struct Recorder : ICellListener {
  std::vector<std::pair<ecs::Entity*, Cell>> calls;
  std::function<void(ecs::Entity&)> during;
  // Records first and then runs the hook, so the call is logged before the hook can change
  // anything.
  void OnCell(ecs::Entity& e, Cell value) override {
    calls.emplace_back(&e, value);
    if (during) during(e);
  }
};

TEST(EventSystem, TellsTheEntitysListenersOnceWithTheLastValue) {
  TestContext ctx;
  ecs::EventSystem<CellEvent> events(ctx);
  Recorder first, second, late;
  auto& e = ctx.CreateEntity();
  // Both listeners sit on the same entity, so a second add must join the first rather than replace
  // it.
  e.AddCellListener(&first).AddCellListener(&second);
  auto& silent = ctx.CreateEntity();
  silent.AddCell(Cell{9, 9});  // no listener component: filtered out
  e.ReplaceCell(Cell{1, 1});
  e.ReplaceCell(Cell{2, 3});
  // A listener that registers another one mid-call does not disturb this run.
  first.during = [&](ecs::Entity&) { e.AddCellListener(&late); };
  RunPhase(events);
  ASSERT_EQ(first.calls.size(), 1u);
  // The entity changed twice but was collected once, so the listener hears only the value present
  // at the run.
  EXPECT_EQ(first.calls[0].second, (Cell{2, 3}));
  EXPECT_EQ(second.calls.size(), 1u);
  EXPECT_TRUE(late.calls.empty());
}

TEST(AnyEventSystem, TellsEveryListenerEntityWithTheChangedEntity) {
  TestContext ctx;
  ecs::AnyEventSystem<CellEvent> events(ctx);
  auto& changed = ctx.CreateEntity();
  changed.AddCell(Cell{1, 1});
  RunPhase(events);  // no listener entities: nothing to call
  Recorder a, b, c;
  // Two listeners share one entity and the third has its own, and neither entity has a Cell. The
  // earlier run already used up the (1, 1) change, so each listener is called once, for (4, 4).
  ctx.CreateEntity().AddCellListener(&a).AddCellListener(&b);
  ctx.CreateEntity().AddCellListener(&c);
  changed.ReplaceCell(Cell{4, 4});
  RunPhase(events);
  for (Recorder* r : {&a, &b, &c}) {
    ASSERT_EQ(r->calls.size(), 1u);
    EXPECT_EQ(r->calls[0].first, &changed);
    EXPECT_EQ(r->calls[0].second, (Cell{4, 4}));
  }
}

TEST(DestroyCleanupSystem, DestroysGroupMembersOptionallyOnlyFlaggedOnes) {
  TestContext ctx;
  auto& cells = ctx.GetGroup(TestMatcher::Cell());
  ecs::DestroyCleanupSystem onlyMarked({&cells}, TestComponentsLookup::Marked);
  ecs::DestroyCleanupSystem all({&cells});
  auto& kept = ctx.CreateEntity();
  kept.AddCell(Cell{});
  auto& marked = ctx.CreateEntity();
  marked.AddCell(Cell{}).isMarked(true);
  // Both entities are in the group, but only the one carrying the flag may go.
  onlyMarked.Cleanup();
  EXPECT_TRUE(kept.isEnabled());
  EXPECT_FALSE(marked.isEnabled());
  all.Cleanup();
  EXPECT_EQ(ctx.count(), 0);
}

}  // namespace
}  // namespace ecs_test
