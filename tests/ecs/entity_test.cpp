/*
 * Pins down what users of entities, groups and contexts can rely on: which changes notify
 * observers, which misuse raises an error, when a destroyed entity's object is used again, and how
 * unique components and high component indices behave. Each test builds its own context, so entity
 * names and creation indices start afresh. Tests of notifications attach an observer to a group
 * before they change an entity, then compare its counts or its string of events with the changes
 * made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/reactive_system.h"
#include "test_world.h"

namespace ecs_test {
namespace {

// Counts how often a group tells its observers that an entity was added or updated.
struct AddedCounter : ecs::GroupObserver {
  int added = 0;
  int removed = 0;
  void OnEntityAdded(ecs::Group&, ecs::Entity&, int, const void*) override { ++added; }
  void OnEntityUpdated(ecs::Group&, ecs::Entity&, int, const void*, const void*) override {
    ++added;
  }
  void OnEntityRemoved(ecs::Group&, ecs::Entity&, int, const void*) override { ++removed; }
};

// Writes one letter per event of a group: + added, u updated, - removed.
struct EventLetters : ecs::GroupObserver {
  std::string events;
  void OnEntityAdded(ecs::Group&, ecs::Entity&, int, const void*) override { events += '+'; }
  void OnEntityUpdated(ecs::Group&, ecs::Entity&, int, const void*, const void*) override {
    events += 'u';
  }
  void OnEntityRemoved(ecs::Group&, ecs::Entity&, int, const void*) override { events += '-'; }
};

// Does nothing when called; the tests need only distinct addresses to find in the list.
struct Listener : ICellListener {
  void OnCell(ecs::Entity&, Cell) override {}
};

// The add counts one and each replace one more, giving 3. If a replace compared values and skipped
// equal ones, the count would stay at 1.
TEST(Entity, ReplaceWithEqualValuesStillNotifies) {
  TestContext ctx;
  AddedCounter counter;
  ctx.GetGroup(TestMatcher::Cell()).AddObserver(&counter);
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{2, 3});
  e.ReplaceCell(Cell{2, 3});
  e.ReplaceCell(Cell{2, 3});
  EXPECT_EQ(counter.added, 3);
  EXPECT_EQ(e.cell().value, (Cell{2, 3}));
}

TEST(Entity, FlagSetTwiceNotifiesOnceAndClearingAnAbsentFlagDoesNothing) {
  TestContext ctx;
  AddedCounter counter;
  ctx.GetGroup(TestMatcher::Marked()).AddObserver(&counter);
  auto& a = ctx.CreateEntity();
  auto& b = ctx.CreateEntity();
  // The setter returns the entity, so the calls chain; the second finds the flag already set and
  // tells no one.
  a.isMarked(true).isMarked(true);
  // This entity never had the flag, so it was never in the group and `removed` must stay 0.
  b.isMarked(false);
  EXPECT_EQ(counter.added, 1);
  EXPECT_EQ(counter.removed, 0);
  EXPECT_TRUE(a.isMarked());
  EXPECT_FALSE(b.isMarked());
  // One shared record serves every flagged entity.
  b.isMarked(true);
  EXPECT_EQ(a.GetComponent(TestComponentsLookup::Marked),
            b.GetComponent(TestComponentsLookup::Marked));
}

TEST(Entity, AddListenerCreatesTheComponentThenReplacesIt) {
  TestContext ctx;
  AddedCounter counter;
  ctx.GetGroup(TestMatcher::CellListener()).AddObserver(&counter);
  Listener first, second;
  auto& e = ctx.CreateEntity();
  e.AddCellListener(&first);
  ASSERT_TRUE(e.hasCellListener());
  EXPECT_EQ(e.cellListener().value, (std::vector<ICellListener*>{&first}));
  e.AddCellListener(&second);
  EXPECT_EQ(e.cellListener().value, (std::vector<ICellListener*>{&first, &second}));
  // One event for the component's creation and one for its replacement by the longer list.
  EXPECT_EQ(counter.added, 2);

  // The second argument decides what happens when the list becomes empty: true removes the
  // component, false leaves it with no listeners. Here one listener remains, so the component
  // stays despite the true.
  e.RemoveCellListener(&first, true);
  EXPECT_EQ(e.cellListener().value, (std::vector<ICellListener*>{&second}));
  e.RemoveCellListener(&second, false);
  EXPECT_TRUE(e.hasCellListener());
  // Starts from the empty list left above; taking out the last listener with true now removes the
  // component itself.
  e.AddCellListener(&second).RemoveCellListener(&second, true);
  EXPECT_FALSE(e.hasCellListener());
}

TEST(Entity, MisuseRaisesClearErrors) {
  TestContext ctx;
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // Each call must fail without changing the entity, because all three messages expect it to hold
  // just a Cell. A case that succeeded would alter the name seen by the next.
  const Case cases[] = {
      {"add present", [&] { e.AddCell(Cell{}); }, "Cannot add component 'Cell' to Entity_0(Cell)!"},
      {"remove absent", [&] { e.RemoveName(); },
       "Cannot remove component 'Name' from Entity_0(Cell)!"},
      {"read absent", [&] { (void)e.name(); }, "Cannot get component 'Name' from Entity_0(Cell)!"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << " did not raise";
    } catch (const ecs::EcsError& error) {
      EXPECT_EQ(error.message(), c.message) << c.what;
      EXPECT_FALSE(error.hint().empty()) << c.what;
    }
  }
  // The reference stays usable after this because the context keeps the object for reuse. Both a
  // change and a second destroy must raise.
  e.Destroy();
  EXPECT_THROW(e.AddName(std::string("x")), ecs::EcsError);
  EXPECT_THROW(e.Destroy(), ecs::EcsError);
}

TEST(Entity, DestroyRemovesComponentsAndRecyclesTheEntity) {
  TestContext ctx;
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{1, 1}).AddName(std::string("a"));
  e.Destroy();
  EXPECT_EQ(group.count(), 0);
  EXPECT_EQ(ctx.count(), 0);
  EXPECT_EQ(ctx.reusableEntitiesCount(), 1);
  auto& again = ctx.CreateEntity();
  // The same object comes back under a new creation index, 1 after 0, so a kept pointer alone
  // cannot tell the old entity from the new one.
  EXPECT_EQ(&again, &e);
  EXPECT_EQ(again.creationIndex(), 1);
  EXPECT_EQ(again.componentCount(), 0);
}

TEST(Entity, RetainedEntityIsNotReusedUntilReleased) {
  TestContext ctx;
  auto& e = ctx.CreateEntity();
  e.Retain();
  e.Destroy();
  // Counts entities that are destroyed but still held by someone.
  EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
  auto& other = ctx.CreateEntity();
  // While the hold lasts the object must not be handed out again, or its holder would suddenly be
  // looking at a different entity.
  EXPECT_NE(&other, &e);
  e.Release();
  EXPECT_EQ(ctx.retainedEntitiesCount(), 0);
  EXPECT_THROW(e.Release(), ecs::EcsError) << "releasing more than was retained";
  // The release put the object back in the pool, so the next creation takes it from there.
  EXPECT_EQ(&ctx.CreateEntity(), &e);
}

TEST(Context, UniqueComponentAccessors) {
  TestContext ctx;
  EXPECT_FALSE(ctx.hasScore());
  EXPECT_EQ(ctx.scoreEntity(), nullptr);
  // No entity holds a score yet, so the replace creates one.
  auto& e = ctx.ReplaceScore(1, 5);
  EXPECT_EQ(&ctx.ReplaceScore(2, 5), &e) << "a second replace keeps the entity";
  EXPECT_EQ(ctx.score().current, 2);
  try {
    // Unlike a replace, setting is an error when a score exists, even with other values.
    ctx.SetScore(0, 0);
    ADD_FAILURE() << "SetScore twice did not raise";
  } catch (const ecs::EcsError& error) {
    EXPECT_EQ(error.message(),
              "Could not set Score!\nTest already has an entity with ScoreComponent!");
    EXPECT_EQ(error.hint(),
              "You should check if the context already has a scoreEntity before setting it or use "
              "context.ReplaceScore().");
  }
  // An extra component shows that removing the score takes the entity with it, rather than only
  // dropping one component.
  e.AddName(std::string("kept"));
  ctx.RemoveScore();
  EXPECT_FALSE(e.isEnabled()) << "RemoveX destroys the whole entity";
  EXPECT_EQ(ctx.count(), 0);
  EXPECT_THROW((void)ctx.score(), ecs::EcsError);

  // Adding the component directly on entities goes round the context's uniqueness check; the clash
  // comes to light only when the single owner is asked for.
  ctx.CreateEntity().AddScore(0, 0);
  ctx.CreateEntity().AddScore(0, 0);
  EXPECT_THROW(ctx.scoreEntity(), ecs::EcsError) << "two entities with a unique component";
}

// A context wider than a word of presence bits: 70 kinds of cell.
const ecs::ContextInfo& WideInfo() {
  // A name's position is its component index, so C66 is index 66 in the expectations.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int i = 0; i < 70; ++i) out.push_back("C" + std::to_string(i));
    return out;
  }();
  static const ecs::ContextInfo info = [] {
    ecs::ContextInfo out{"Wide", {}, {}, {}};
    // The three lists run in parallel and must be filled in the same order. Every index uses the
    // same record type, so one helper can add any of them.
    for (const std::string& name : names) {
      out.componentNames.push_back(name);
      out.componentTypes.push_back("CellComponent");
      out.components.push_back(
          ecs::ComponentInfo::Of<CellComponent, ecs::ComponentKind::DATA>(name, "CellComponent"));
    }
    return out;
  }();
  return info;
}

TEST(Context, ComponentsAboveTheFirst64BehaveLikeTheOthers) {
  ecs::TypedContext<TestEntity> ctx(WideInfo());
  auto add = [](ecs::Entity& e, int index, int x) {
    e.AddComponent(index, e.MakeRecord<CellComponent>(index, Cell{x, 0}));
  };
  // This group needs one index from each side of the 64 boundary, the next one only an index above
  // it.
  auto& across = ctx.GetGroup(ecs::Matcher::AllOf({3, 66}));
  auto& above = ctx.GetGroup(ecs::Matcher::AllOf({67}));
  EventLetters log;
  across.AddObserver(&log);
  auto& e = ctx.CreateEntity();
  // The upper half of the match alone must not let the entity into the group.
  add(e, 66, 1);
  EXPECT_FALSE(across.ContainsEntity(e));
  add(e, 3, 2);
  add(e, 67, 3);
  EXPECT_TRUE(across.ContainsEntity(e));
  EXPECT_TRUE(above.ContainsEntity(e));
  EXPECT_EQ(e.Get<CellComponent>(66).value.x, 1);
  // Indices come back in ascending order, although they were added as 66, 3, 67.
  EXPECT_EQ(e.GetComponentIndices(), (std::vector<int>{3, 66, 67}));
  EXPECT_EQ(e.ToString(), "Entity_0(C3, C66, C67)");
  EXPECT_THROW((void)e.GetComponent(68), ecs::EcsError);
  e.ReplaceComponent(66, e.MakeRecord<CellComponent>(66, Cell{5, 0}));
  EXPECT_EQ(e.Get<CellComponent>(66).value.x, 5);
  e.RemoveComponent(3);
  EXPECT_FALSE(across.ContainsEntity(e));
  e.Destroy();
  EXPECT_EQ(e.componentCount(), 0);
  EXPECT_EQ(above.count(), 0);
  // The '+' comes when 3 joins 66. Adding 67 is silent, as this group does not ask for it;
  // replacing 66 gives 'u' and removing 3 gives '-'. By the time of the destroy the entity has
  // already left the group.
  EXPECT_EQ(log.events, "+u-") << "added, updated, removed; nothing on destroy";
}

TEST(Context, EntitiesAreListedInCreationOrder) {
  TestContext ctx;
  std::vector<TestEntity*> made;
  for (int i = 0; i < 100; ++i) made.push_back(&ctx.CreateEntity());
  // Destroys indices 0, 3 and so on up to 99, 34 in all, which leaves the 66 expected below. The
  // gaps must not disturb the order of the rest.
  for (int i = 0; i < 100; i += 3) made[static_cast<std::size_t>(i)]->Destroy();
  std::vector<TestEntity*> live;
  ctx.GetEntities(live);
  ASSERT_EQ(live.size(), 66u);
  // Starts at 1 to compare each entity with the one before it; the strict comparison also rules
  // out an entity listed twice.
  for (std::size_t i = 1; i < live.size(); ++i) {
    EXPECT_LT(live[i - 1]->creationIndex(), live[i]->creationIndex());
  }
}

}  // namespace
}  // namespace ecs_test
