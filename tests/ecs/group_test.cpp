#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ecs_test
