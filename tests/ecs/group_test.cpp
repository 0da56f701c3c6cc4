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
  const auto all = TestMatcher::AllOf({TestMatcher::Cell(), TestMatcher::Name()});
  const auto any = TestMatcher::AnyOf({TestComponentsLookup::Name, TestComponentsLookup::Marked});
  EXPECT_EQ(all.ToString(), "AllOf(Cell, Name)");
  EXPECT_EQ(any.ToString(), "AnyOf(Name, Marked)");
  EXPECT_EQ(TestMatcher::Cell().ToString(), "AllOf(Cell)");
  EXPECT_EQ(&TestMatcher::Cell(), &TestMatcher::Cell()) << "made once and kept";

  TestContext ctx;
  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  EXPECT_FALSE(all.Matches(e));
  EXPECT_FALSE(any.Matches(e));
  e.isMarked(true);
  EXPECT_TRUE(any.Matches(e));
  e.AddName(std::string("n"));
  EXPECT_TRUE(all.Matches(e));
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
  EXPECT_EQ(&ctx.GetGroup(TestMatcher::AllOf({TestMatcher::Name(), TestMatcher::Cell()})), &group);

  auto& e = ctx.CreateEntity();
  e.AddCell(Cell{});
  EXPECT_FALSE(group.ContainsEntity(e));
  e.AddName(std::string("x"));
  EXPECT_TRUE(group.ContainsEntity(e));
  e.ReplaceName(std::string("y"));
  EXPECT_TRUE(group.ContainsEntity(e));
  e.RemoveCell();
  EXPECT_FALSE(group.ContainsEntity(e));
  before.Destroy();
  EXPECT_EQ(group.count(), 0);
}

TEST(Group, StaysRightAsMembersLeaveFromAnywhere) {
  TestContext ctx;
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  std::vector<TestEntity*> made;
  for (int i = 0; i < 6; ++i) made.push_back(&ctx.CreateEntity().AddCell(Cell{i, 0}));
  // The middle, the front, the end, then one moved into the front's place.
  made[2]->RemoveCell();
  made[0]->Destroy();
  made[5]->RemoveCell();
  made[4]->RemoveCell();
  made[2]->AddCell(Cell{});
  std::vector<ecs::Entity*> members = group.entities();
  std::sort(members.begin(), members.end());
  std::vector<ecs::Entity*> expected{made[1], made[2], made[3]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(members, expected);
  for (TestEntity* e : made) EXPECT_EQ(group.ContainsEntity(*e), e->isEnabled() && e->hasCell());
  for (ecs::Entity* e : expected) static_cast<TestEntity*>(e)->RemoveCell();
  EXPECT_TRUE(group.empty());
}

TEST(Group, NoneOfGroupDropsDestroyedEntities) {
  TestContext ctx;
  auto m = TestMatcher::AnyOf({TestComponentsLookup::Cell, TestComponentsLookup::Name});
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
  e.isMarked(true).AddCell(Cell{}).AddName(std::string("n")).AddScore(1, 1);
  EXPECT_FALSE(withoutMark.ContainsEntity(e));
  e.isMarked(false);
  EXPECT_TRUE(withoutMark.ContainsEntity(e)) << "losing a none-of component brings it in";
  e.RemoveName();
  EXPECT_TRUE(named.ContainsEntity(e)) << "one any-of component is still there";
  e.isMarked(true);
  EXPECT_FALSE(withoutMark.ContainsEntity(e)) << "gaining a none-of component takes it out";
  e.Destroy();
  EXPECT_EQ(named.count(), 0);
  EXPECT_EQ(withoutMarkLog.added, 1);
  EXPECT_EQ(withoutMarkLog.removed, 1);
  EXPECT_EQ(namedLog.added, 1);
  EXPECT_EQ(namedLog.removed, 1) << "destroying notifies each group it leaves once";
}

TEST(EntityIndex, FollowsTheKeyedComponent) {
  TestContext ctx;
  auto& pre = ctx.CreateEntity();
  pre.AddCell(Cell{0, 0});
  auto& group = ctx.GetGroup(TestMatcher::Cell());
  ctx.AddEntityIndex(std::make_unique<ecs::EntityIndex<Cell, CellHash>>(
      "Cell", group, TestComponentsLookup::Cell,
      [](const void* r) { return static_cast<const CellComponent*>(r)->value; }));
  auto& index = static_cast<ecs::EntityIndex<Cell, CellHash>&>(ctx.GetEntityIndex("Cell"));
  EXPECT_EQ(index.GetEntities(Cell{0, 0}).size(), 1u) << "existing members are filed";
  EXPECT_TRUE(index.GetEntities(Cell{7, 7}).empty());

  auto& a = ctx.CreateEntity();
  auto& b = ctx.CreateEntity();
  a.AddCell(Cell{2, 5});
  b.AddCell(Cell{2, 5});
  EXPECT_EQ(index.GetEntities(Cell{2, 5}).size(), 2u) << "two entities may share a key";
  a.ReplaceCell(Cell{3, 5});
  EXPECT_EQ(index.GetEntities(Cell{2, 5}), (std::vector<ecs::Entity*>{&b}));
  EXPECT_EQ(index.GetEntities(Cell{3, 5}), (std::vector<ecs::Entity*>{&a}));
  a.RemoveCell();
  EXPECT_TRUE(index.GetEntities(Cell{3, 5}).empty());
  b.Destroy();
  EXPECT_TRUE(index.GetEntities(Cell{2, 5}).empty());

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
  shared[3]->ReplaceCell(Cell{1, 1});
  auto sorted = [](std::vector<ecs::Entity*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };
  EXPECT_EQ(sorted(index.GetEntities(Cell{1, 1})),
            sorted({shared[1], shared[2], shared[3], shared[4], shared[6]}));
  EXPECT_EQ(index.GetEntities(Cell{2, 2}), (std::vector<ecs::Entity*>{shared[5]}));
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
  auto byCell = std::make_unique<CellIndex>("Cell", group, TestComponentsLookup::Cell, cellOf);
  ctx.AddEntityIndex(
      std::make_unique<ColumnIndex>("Column", group, TestComponentsLookup::Cell, columnOf));
  auto& byColumn = static_cast<ColumnIndex&>(ctx.GetEntityIndex("Column"));
  auto sorted = [](std::vector<ecs::Entity*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };

  std::vector<TestEntity*> e;
  for (int i = 0; i < 6; ++i) e.push_back(&ctx.CreateEntity().AddCell(Cell{i % 2, i}));
  e[0]->ReplaceCell(Cell{1, 9});
  e[3]->RemoveCell();
  e[1]->Destroy();
  EXPECT_EQ(sorted(byColumn.GetEntities(1)), sorted({e[0], e[5]}));
  EXPECT_EQ(sorted(byColumn.GetEntities(0)), sorted({e[2], e[4]}));
  EXPECT_EQ(byCell->GetEntities(Cell{1, 9}), (std::vector<ecs::Entity*>{e[0]}));
  EXPECT_EQ(byCell->GetEntities(Cell{4, 4}).size(), 0u);
  EXPECT_EQ(byCell->GetEntities(Cell{0, 4}), (std::vector<ecs::Entity*>{e[4]}));

  byCell.reset();
  e[2]->Destroy();
  e[5]->ReplaceCell(Cell{0, 5});
  e[3]->AddCell(Cell{1, 3});
  EXPECT_EQ(sorted(byColumn.GetEntities(1)), sorted({e[0], e[3]}));
  EXPECT_EQ(sorted(byColumn.GetEntities(0)), sorted({e[4], e[5]}));
}

}  // namespace
}  // namespace ecs_test
