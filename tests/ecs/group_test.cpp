/*
 * Checks how matchers select entities, how groups keep their member lists in step with component
 * changes, and how entity indexes file those members under a key read from a component. The cases
 * work on a fresh TestContext, change entities through their add, replace, remove and destroy
 * calls, and compare what a matcher, group or index then reports. Observers attached to a group
 * count the events that the same changes cause. Those counts also show that observers and groups
 * may be added, and an observer removed, while a change is still being announced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ecs/entity_index.h"
#include "test_world.h"

namespace ecs_test {
namespace {

TEST(Matcher, MatchesAndNamesItsComponents) {
  // AllOf is given ready matchers here and AnyOf is given component ids; both forms must print the
  // component names in the order listed.
  const auto all = TestMatcher::AllOf({TestMatcher::Cell(), TestMatcher::Name()});
  const auto any = TestMatcher::AnyOf({TestComponentsLookup::Name, TestComponentsLookup::Marked});
  EXPECT_EQ(all.ToString(), "AllOf(Cell, Name)");
  EXPECT_EQ(any.ToString(), "AnyOf(Name, Marked)");
  EXPECT_EQ(TestMatcher::Cell().ToString(), "AllOf(Cell)");
  EXPECT_EQ(&TestMatcher::Cell(), &TestMatcher::Cell()) << "made once and kept";

  TestContext ctx;
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  // With only a Cell, the entity lacks the Name that all-of needs and has neither of the two
  // components that any-of accepts.
  EXPECT_FALSE(all.Matches(e));
  EXPECT_FALSE(any.Matches(e));
  e.isMarked(true);
  EXPECT_TRUE(any.Matches(e));
  e.AddName(std::string("n"));
  EXPECT_TRUE(all.Matches(e));
  // The entity now has Cell, Marked and Name, so the all-of part is met and the none-of part alone
  // must reject it.
  auto none = TestMatcher::AllOf({TestComponentsLookup::Cell});
  none.NoneOf({TestComponentsLookup::Marked});
  EXPECT_FALSE(none.Matches(e));
}

TEST(Group, FollowsAddReplaceAndRemove) {
  TestContext ctx;
  auto& before = ctx.CreateEntity();
  before.AddCell(Cell{}).AddName(std::string("early"));
  auto& group = ctx.GetGroup(TestMatcher::AllOf({TestMatcher::Cell(), TestMatcher::Name()}));
  EXPECT_EQ(group.count(), 1) << "a new group takes in the existing entities";
  // The components are listed the other way round, yet the same group object must come back, so
  // the order in a matcher does not make a new group.
  EXPECT_EQ(&ctx.GetGroup(TestMatcher::AllOf({TestMatcher::Name(), TestMatcher::Cell()})), &group);

  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  EXPECT_FALSE(group.ContainsEntity(e));
  e.AddName(std::string("x"));
  EXPECT_TRUE(group.ContainsEntity(e));
  // A replace must leave membership as it was: the entity still has both components, only the
  // value of one differs.
  e.ReplaceName(std::string("y"));
  EXPECT_TRUE(group.ContainsEntity(e));
  e.RemoveCell();
  EXPECT_FALSE(group.ContainsEntity(e));
  // The other entity already left when it lost its Cell, so this one is the last member and the
  // count goes from 1 to 0.
  before.Destroy();
  EXPECT_EQ(group.count(), 0);
}

TEST(Group, StaysRightAsMembersLeaveFromAnywhere) {
  TestContext ctx;
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  std::vector<TestEntity*> made;
  // Pointers are kept because later steps go back to particular entities by their position in the
  // order of creation.
  for (int i = 0; i < 6; ++i) made.push_back(&ctx.CreateEntity().AddCell(Cell{i, 0}));
  // The middle, the front, the end, then one moved into the front's place.
  made[2]->RemoveCell();
  made[0]->Destroy();
  made[5]->RemoveCell();
  made[4]->RemoveCell();
  // Entity 2 left first and now joins again, which leaves 1, 2 and 3 as members while 0, 4 and 5
  // stay out.
  made[2]->AddCell(Cell{});
  // This is a copy, so sorting it does not disturb the group's own list. Both sides are sorted
  // because the test fixes which members remain, not their order.
  std::vector<ecs::Entity*> members = group.entities();
  std::sort(members.begin(), members.end());
  std::vector<ecs::Entity*> expected{made[1], made[2], made[3]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(members, expected);
  // isEnabled is asked first, so hasCell is not called on the destroyed entity 0.
  for (TestEntity* e : made) EXPECT_EQ(group.ContainsEntity(*e), e->isEnabled() && e->hasCell());
  // The loop walks the separate expected list, since each RemoveCell shrinks the group's own list.
  for (ecs::Entity* e : expected) static_cast<TestEntity*>(e)->RemoveCell();
  EXPECT_TRUE(group.empty());
}

TEST(Group, NoneOfGroupDropsDestroyedEntities) {
  TestContext ctx;
  auto m = TestMatcher::AnyOf({TestComponentsLookup::Cell, TestComponentsLookup::Name});
  // Narrows the any-of matcher in place, before the group is made from it. The entity below has a
  // Cell and no mark, so it joins, and destroying it must take it out even though it never gained
  // the forbidden component.
  m.NoneOf({TestComponentsLookup::Marked});
  auto& group = ctx.GetGroup(m);
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  EXPECT_EQ(group.count(), 1);
  e.Destroy();
  EXPECT_EQ(group.count(), 0);
}

// Counts membership events, to show which changes move an entity in or out.
struct MembershipLog : ecs::GroupObserver {
  int added = 0;
  int removed = 0;
  // Replacements are not counted, because OnEntityUpdated is left to the base class.
  void OnEntityAdded(ecs::Group&, ecs::Entity&, int, const void*) override { ++added; }
  void OnEntityRemoved(ecs::Group&, ecs::Entity&, int, const void*) override { ++removed; }
};

TEST(Group, RemovingAComponentCanBringAnEntityInOrKeepItIn) {
  TestContext ctx;
  auto noneMarked = TestMatcher::AllOf({TestComponentsLookup::Cell});
  noneMarked.NoneOf({TestComponentsLookup::Marked});
  auto& withoutMark = ctx.GetGroup(noneMarked);
  auto& named =
      ctx.GetGroup(TestMatcher::AnyOf({TestComponentsLookup::Name, TestComponentsLookup::Score}));
  MembershipLog withoutMarkLog, namedLog;
  withoutMark.AddObserver(&withoutMarkLog);
  named.AddObserver(&namedLog);

  auto& e = ctx.CreateEntity();
  // The mark is set before the Cell, so the entity never matches the none-of group during setup.
  // It joins the any-of group with Name, and adding Score must not count as a second entry.
  e.isMarked(true).AddCell(Cell{}).AddName(std::string("n")).AddScore(1, 1);
  EXPECT_FALSE(withoutMark.ContainsEntity(e));
  e.isMarked(false);
  EXPECT_TRUE(withoutMark.ContainsEntity(e)) << "losing a none-of component brings it in";
  e.RemoveName();
  EXPECT_TRUE(named.ContainsEntity(e)) << "one any-of component is still there";
  e.isMarked(true);
  EXPECT_FALSE(withoutMark.ContainsEntity(e)) << "gaining a none-of component takes it out";
  // Only the any-of group still holds the entity here. The none-of group's counts must stay at 1
  // and 1: were Marked dropped while Cell was still seen, the entity would slip back in and raise
  // them to 2.
  e.Destroy();
  EXPECT_EQ(named.count(), 0);
  EXPECT_EQ(withoutMarkLog.added, 1);
  EXPECT_EQ(withoutMarkLog.removed, 1);
  EXPECT_EQ(namedLog.added, 1);
  EXPECT_EQ(namedLog.removed, 1) << "destroying notifies each group it leaves once";
}

// Counts each kind of event; one counter per kind so a case can read the one it changes.
struct EventTally : ecs::GroupObserver {
  int told[3] = {0, 0, 0};  // added, removed, updated
  void OnEntityAdded(ecs::Group&, ecs::Entity&, int, const void*) override { ++told[0]; }
  void OnEntityRemoved(ecs::Group&, ecs::Entity&, int, const void*) override { ++told[1]; }
  void OnEntityUpdated(ecs::Group&, ecs::Entity&, int, const void*, const void*) override {
    ++told[2];
  }
};

// While it is told of its first event of one kind, adds enough observers to its group and
// makes enough groups on the context that the lists being walked grow, and removes an
// observer that comes after it.
struct Meddler : EventTally {
  TestContext* ctx = nullptr;
  // Index into told of the event that sets off the meddling: 0 added, 1 removed, 2 updated.
  int kind = 0;
  bool addObservers = false;
  bool makeGroups = false;
  // Not owned. It is removed from the group on the first event of the chosen kind, whichever of
  // the two flags are set.
  ecs::GroupObserver* victim = nullptr;
  // Owned through pointers so that an observer keeps its address when this vector grows; the group
  // is handed that address.
  std::vector<std::unique_ptr<EventTally>> joined;
  std::vector<ecs::Group*> made;

  // Shared by the three callbacks, which differ only in the event number they pass. The count goes
  // up before the test, so a value of 1 means the first event of that kind, and later events are
  // counted without changing any list.
  void Meddle(ecs::Group& group, int event) {
    ++told[event];
    if (event != kind || told[event] != 1) return;
    // With addObservers off, the condition fails at once and no observer joins.
    for (int i = 0; addObservers && i < 40; ++i) {
      joined.push_back(std::make_unique<EventTally>());
      group.AddObserver(joined.back().get());
    }
    // After the list has grown, so that the walk's older copy must lose it too.
    group.RemoveObserver(victim);
    if (!makeGroups) return;
    using L = TestComponentsLookup;
    // Three matchers for each of four components make twelve requests. They cover groups that need
    // the component, groups that forbid it beside a Cell, and groups with only a none-of part. In
    // the destroy case the none-of Score request equals the watched group's own matcher.
    for (const int other : {L::Name, L::Marked, L::Score, L::CellListener}) {
      made.push_back(&ctx->GetGroup(TestMatcher::AllOf({L::Cell, other})));
      made.push_back(&ctx->GetGroup(TestMatcher::AllOf({L::Cell}).NoneOf({other})));
      made.push_back(&ctx->GetGroup(ecs::Matcher().NoneOf({other})));
    }
  }
  void OnEntityAdded(ecs::Group& g, ecs::Entity&, int, const void*) override { Meddle(g, 0); }
  void OnEntityRemoved(ecs::Group& g, ecs::Entity&, int, const void*) override { Meddle(g, 1); }
  void OnEntityUpdated(ecs::Group& g, ecs::Entity&, int, const void*, const void*) override {
    Meddle(g, 2);
  }
};

// Every observer there when a change began is told once; one that joins is told from the
// next change on, and one removed before its turn is not told.
TEST(Group, ObserversMayChangeTheListsWhileTheyAreTold) {
  enum Change { kAdd, kRemove, kReplace, kDestroy };
  struct Case {
    const char* name;
    Change change;
    bool noneOnly;  // the group has only a none-of part, so destroying reaches it directly
    bool addObservers;
    bool makeGroups;
  };
  const Case cases[] = {
      {"added, observers join", kAdd, false, true, false},
      {"removed, observers join", kRemove, false, true, false},
      {"replaced, observers join", kReplace, false, true, false},
      {"added, groups made", kAdd, false, false, true},
      {"removed, groups made", kRemove, false, false, true},
      {"replaced, groups made", kReplace, false, false, true},
      {"destroyed, both", kDestroy, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestContext ctx;
    // Made before the group, so that a group with only a none-of part takes them in.
    auto& a = ctx.CreateEntity();
    auto& b = ctx.CreateEntity();
    auto& group = c.noneOnly ? ctx.GetGroup(ecs::Matcher().NoneOf({TestComponentsLookup::Score}))
                             : ctx.GetGroup(TestMatcher::Cell());
    EventTally first, victim, last;
    Meddler meddler;
    meddler.ctx = &ctx;
    // Removing and destroying both reach the observer as a removal, so both map to 1.
    meddler.kind = c.change == kAdd ? 0 : c.change == kReplace ? 2 : 1;
    meddler.addObservers = c.addObservers;
    meddler.makeGroups = c.makeGroups;
    meddler.victim = &victim;
    // The order matters: one observer stands before the meddler, the victim comes right after it,
    // and one more follows. The last shows that taking out the victim does not make the walk skip
    // its neighbour.
    for (ecs::GroupObserver* o :
         std::initializer_list<ecs::GroupObserver*>{&first, &meddler, &victim, &last}) {
      group.AddObserver(o);
    }
    // A group after it in the context's lists, so that their walks go on past it.
    meddler.made.push_back(c.noneOnly
                               ? &ctx.GetGroup(ecs::Matcher().NoneOf(
                                     {TestComponentsLookup::Name, TestComponentsLookup::Score}))
                               : &ctx.GetGroup(TestMatcher::AnyOf(
                                     {TestComponentsLookup::Cell, TestComponentsLookup::Name})));

    auto change = [&](TestEntity& e) {
      switch (c.change) {
        case kAdd:
          e.AddCell(Cell{1, 1});
          break;
        case kRemove:
          e.RemoveCell();
          break;
        case kReplace:
          e.ReplaceCell(Cell{2, 2});
          break;
        case kDestroy:
          e.Destroy();
          break;
      }
    };
    // The add case needs entities without a Cell. The others need one in place first, so that
    // there is something to replace, remove or lose on destruction.
    if (c.change != kAdd) {
      a.AddCell(Cell{0, 0});
      b.AddCell(Cell{0, 0});
    }
    const int k = meddler.kind;
    // Taken after the setup, so the checks below count only what the change itself causes.
    const int before = first.told[k];
    // The first entity sets off the meddling, so this change is announced while the lists grow and
    // shrink. The second entity, further down, is changed once the lists have settled.
    change(a);
    EXPECT_EQ(first.told[k] - before, 1);
    EXPECT_EQ(meddler.told[k] - before, 1);
    EXPECT_EQ(victim.told[k], 0) << "removed before its turn";
    EXPECT_EQ(last.told[k] - before, 1);
    for (const auto& j : meddler.joined) EXPECT_EQ(j->told[k], 0) << "joined after the change";
    for (ecs::Group* g : meddler.made) {
      // Groups made during the walk must agree with the entity's final state. isEnabled is part of
      // the test because a matcher with only a none-of part can match an entity that has no
      // components left.
      EXPECT_EQ(g->ContainsEntity(a), a.isEnabled() && g->matcher().Matches(a))
          << g->matcher().ToString();
    }

    change(b);
    EXPECT_EQ(first.told[k] - before, 2);
    EXPECT_EQ(last.told[k] - before, 2);
    EXPECT_EQ(victim.told[k], 0);
    // The observers that joined during the first change hear of the second one once, and no more
    // join because the meddler acts on its first event only.
    for (const auto& j : meddler.joined) EXPECT_EQ(j->told[k], 1);
    for (ecs::Group* g : meddler.made) {
      EXPECT_EQ(g->ContainsEntity(b), b.isEnabled() && g->matcher().Matches(b))
          << g->matcher().ToString();
    }
  }
}

TEST(EntityIndex, FollowsTheKeyedComponent) {
  TestContext ctx;
  auto& pre = ctx.CreateEntity();
  // Added before the index exists, so the index has to file the group's existing members when it
  // is built rather than wait for an event.
  pre.AddCell(Cell{0, 0});
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  ctx.AddEntityIndex(std::make_unique<ecs::EntityIndex<Cell, CellHash>>(
      "Cell", group, TestComponentsLookup::Cell,
      [](const void* r) { return static_cast<const CellComponent*>(r)->value; }));
  // The context hands indexes back by name through a common base, so the caller must name the
  // exact key and hash types it was registered with.
  auto& index = static_cast<ecs::EntityIndex<Cell, CellHash>&>(ctx.GetEntityIndex("Cell"));
  EXPECT_EQ(index.GetEntities(Cell{0, 0}).size(), 1u) << "existing members are filed";
  // A key that nobody holds gives an empty list, not an error.
  EXPECT_TRUE(index.GetEntities(Cell{7, 7}).empty());

  auto& a = ctx.CreateEntity();
  auto& b = ctx.CreateEntity();
  a.AddCell(Cell{2, 5});
  b.AddCell(Cell{2, 5});
  EXPECT_EQ(index.GetEntities(Cell{2, 5}).size(), 2u) << "two entities may share a key";
  // The index has to take the entity out of the list for its old key (2, 5) and file it under (3,
  // 5); the next two checks look at both lists.
  a.ReplaceCell(Cell{3, 5});
  EXPECT_EQ(index.GetEntities(Cell{2, 5}), (std::vector<ecs::Entity*>{&b}));
  EXPECT_EQ(index.GetEntities(Cell{3, 5}), (std::vector<ecs::Entity*>{&a}));
  a.RemoveCell();
  EXPECT_TRUE(index.GetEntities(Cell{3, 5}).empty());
  b.Destroy();
  EXPECT_TRUE(index.GetEntities(Cell{2, 5}).empty());

  // The name is already taken, so registering must throw even though the new index has the same
  // group and key.
  EXPECT_THROW(ctx.AddEntityIndex(std::make_unique<ecs::EntityIndex<Cell, CellHash>>(
                   "Cell", group, TestComponentsLookup::Cell,
                   [](const void* r) { return static_cast<const CellComponent*>(r)->value; })),
               ecs::EcsError);
  EXPECT_THROW(ctx.GetEntityIndex("Missing"), ecs::EcsError);
}

TEST(EntityIndex, KeepsABucketRightAsMembersLeaveFromAnywhere) {
  TestContext ctx;
  ctx.AddEntityIndex(std::make_unique<ecs::EntityIndex<Cell, CellHash>>(
      "Cell", ctx.GetGroup(TestMatcher::Cell()), TestComponentsLookup::Cell,
      [](const void* r) { return static_cast<const CellComponent*>(r)->value; }));
  auto& index = static_cast<ecs::EntityIndex<Cell, CellHash>&>(ctx.GetEntityIndex("Cell"));
  std::vector<TestEntity*> shared;
  for (int i = 0; i < 8; ++i) shared.push_back(&ctx.CreateEntity().AddCell(Cell{1, 1}));
  // Leave from the middle, the front and the end, by every way out.
  shared[3]->ReplaceCell(Cell{2, 2});
  shared[0]->Destroy();
  shared[7]->RemoveCell();
  shared[5]->ReplaceCell(Cell{2, 2});
  // Entity 3 moved to (2, 2) and now returns. Entity 0 was destroyed, 7 lost its Cell and 5 moved
  // away, so (1, 1) must hold 1, 2, 3, 4 and 6.
  shared[3]->ReplaceCell(Cell{1, 1});
  // Takes the list by value, so the index's own list keeps its order.
  auto sorted = [](std::vector<ecs::Entity*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };
  EXPECT_EQ(sorted(index.GetEntities(Cell{1, 1})),
            sorted({shared[1], shared[2], shared[3], shared[4], shared[6]}));
  EXPECT_EQ(index.GetEntities(Cell{2, 2}), (std::vector<ecs::Entity*>{shared[5]}));
  // Reads the key back from each filed entity, to show that the list agrees with the components
  // themselves.
  for (ecs::Entity* e : index.GetEntities(Cell{1, 1})) {
    EXPECT_EQ(static_cast<TestEntity*>(e)->cell().value, (Cell{1, 1}));
  }
}

// Each index on a group keeps its own filing; dropping the first leaves the others right.
TEST(EntityIndex, SeveralOnOneGroupEachFollowIt) {
  using CellIndex = ecs::EntityIndex<Cell, CellHash>;
  using ColumnIndex = ecs::EntityIndex<int>;
  TestContext ctx;
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  auto cellOf = [](const void* r) { return static_cast<const CellComponent*>(r)->value; };
  auto columnOf = [](const void* r) { return static_cast<const CellComponent*>(r)->value.x; };
  // Kept by the test instead of being given to the context, so that it can be destroyed halfway
  // through. It is built before the column index.
  auto byCell = std::make_unique<CellIndex>("Cell", group, TestComponentsLookup::Cell, cellOf);
  ctx.AddEntityIndex(
      std::make_unique<ColumnIndex>("Column", group, TestComponentsLookup::Cell, columnOf));
  auto& byColumn = static_cast<ColumnIndex&>(ctx.GetEntityIndex("Column"));
  auto sorted = [](std::vector<ecs::Entity*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };

  std::vector<TestEntity*> e;
  // The cells are (0, 0), (1, 1), (0, 2), (1, 3), (0, 4) and (1, 5). After the three changes
  // below, column 1 holds entities 0 and 5, and column 0 holds 2 and 4.
  for (int i = 0; i < 6; ++i) e.push_back(&ctx.CreateEntity().AddCell(Cell{i % 2, i}));
  e[0]->ReplaceCell(Cell{1, 9});
  e[3]->RemoveCell();
  e[1]->Destroy();
  EXPECT_EQ(sorted(byColumn.GetEntities(1)), sorted({e[0], e[5]}));
  EXPECT_EQ(sorted(byColumn.GetEntities(0)), sorted({e[2], e[4]}));
  EXPECT_EQ(byCell->GetEntities(Cell{1, 9}), (std::vector<ecs::Entity*>{e[0]}));
  EXPECT_EQ(byCell->GetEntities(Cell{4, 4}).size(), 0u);
  EXPECT_EQ(byCell->GetEntities(Cell{0, 4}), (std::vector<ecs::Entity*>{e[4]}));

  // The group lives on and keeps announcing changes, so from here they must reach the column index
  // alone. Entity 2 goes, 5 moves to column 0 and 3 comes back in column 1.
  byCell.reset();
  e[2]->Destroy();
  e[5]->ReplaceCell(Cell{0, 5});
  e[3]->AddCell(Cell{1, 3});
  EXPECT_EQ(sorted(byColumn.GetEntities(1)), sorted({e[0], e[3]}));
  EXPECT_EQ(sorted(byColumn.GetEntities(0)), sorted({e[4], e[5]}));
}

}  // namespace
}  // namespace ecs_test
