/*
 * Pins the component tables of the contexts and the rules their entities follow: unique
 * components, the life of the level and scene entities, the tile index and the shared instance.
 * Apart from the last test, each one that needs contexts works on a local Contexts and leaves
 * nothing behind. The last uses the shared instance and resets it before it ends.
 */
#include "game/frame/contexts/contexts.h"

#include <gtest/gtest.h>

namespace slidelab {
namespace {

TEST(Contexts, DeclareEveryComponentAtItsIndex) {
  // Indices start at 0, so the last of the 31 components, MakeLevel, is at 30. A component
  // inserted further up would shift the ones after it and fail these checks.
  EXPECT_EQ(GameComponentsLookup::TotalComponents, 31);
  EXPECT_EQ(GameComponentsLookup::Tile, 21);
  EXPECT_EQ(GameComponentsLookup::componentNames[3], "BoardStatus");
  EXPECT_EQ(GameComponentsLookup::componentTypes[3], "BoardStatus");
  EXPECT_EQ(GameComponentsLookup::componentTypes[21], "TileComponent");
  EXPECT_EQ(GameComponentsLookup::componentNames[28], "View");
  // The made levels' components come after the board's.
  EXPECT_EQ(GameComponentsLookup::componentNames[29], "Generated");
  EXPECT_EQ(GameComponentsLookup::componentNames[30], "MakeLevel");
  struct Row {
    std::string_view name;
    int total;
  };
  Contexts c;
  const Row rows[] = {{c.config.name(), 2},   {c.eventTracker.name(), 3}, {c.game.name(), 31},
                      {c.gameSave.name(), 4}, {c.gameScore.name(), 4},    {c.goLab.name(), 6},
                      {c.input.name(), 1},    {c.level.name(), 5},        {c.popup.name(), 4},
                      {c.scene.name(), 3}};
  // Compared with rows by position, so both lists must have the same order and length.
  const char* names[] = {"Config", "EventTracker", "Game",  "GameSave", "GameScore",
                         "GoLab",  "Input",        "Level", "Popup",    "Scene"};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].name, names[i]);
  }
  EXPECT_EQ(c.config.totalComponents(), 2);
  EXPECT_EQ(c.goLab.totalComponents(), 6);
  EXPECT_EQ(SceneComponentsLookup::NewScene, 1);
  // The matcher's text does not follow the argument order: Position is passed first but Piece is
  // printed first.
  EXPECT_EQ(GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Piece()}).ToString(),
            "AllOf(Piece, Position)");
}

TEST(Contexts, SetOnAUniqueComponentTwiceRaisesItsError) {
  Contexts c;
  struct Case {
    std::function<void()> set;
    std::string component;
    std::string context;
    // The component name with only its first letter in lower case, as in "screenSizeChange", for
    // the hint text.
    std::string lower;
  };
  // The null configs show that the error depends on the component being present, not on its value.
  const Case cases[] = {
      {[&] {
         c.game.SetBoard(CellPair{9, 16});
       },
       "Board", "Game", "board"},
      {[&] { c.game.SetLevel(GameLevel::LEVEL_1_1); }, "Level", "Game", "level"},
      {[&] {
         c.game.SetScreenSizeChange(CellPair{1, 1}, Float2{});
       },
       "ScreenSizeChange", "Game", "screenSizeChange"},
      {[&] { c.gameScore.SetScore(0, 0); }, "Score", "GameScore", "score"},
      {[&] { c.config.SetGameConfig(nullptr); }, "GameConfig", "Config", "gameConfig"},
      {[&] { c.config.SetGameLevelConfig(nullptr); }, "GameLevelConfig", "Config",
       "gameLevelConfig"},
      {[&] { c.scene.SetScene(SceneType::GAME); }, "Scene", "Scene", "scene"},
  };
  for (const Case& k : cases) {
    // The first Set stands outside the try block because it has to succeed; only the second one
    // may raise.
    k.set();
    try {
      k.set();
      // Reached only when the second Set returned normally.
      ADD_FAILURE() << k.component << ": a second Set did not raise";
    } catch (const ecs::EcsError& e) {
      EXPECT_EQ(e.message(), "Could not set " + k.component + "!\n" + k.context +
                                 " already has an entity with " + k.component + "Component!");
      EXPECT_EQ(e.hint(), "You should check if the context already has a " + k.lower +
                              "Entity before setting it or use context.Replace" + k.component +
                              "().");
    }
  }
}

TEST(Contexts, RemoveBoardDestroysTheWholeLevelEntity) {
  Contexts c;
  auto& e = c.game.CreateEntity();
  e.AddLevel(GameLevel::LEVEL_2_3)
      .AddBoard(CellPair{9, 16})
      .AddBoardStatus(BoardStatus::State::STARTED);
  // Level and board sit on one entity, so removing the board takes the level and status with it
  // and the context ends up empty.
  EXPECT_EQ(c.game.levelEntity(), &e);
  EXPECT_EQ(c.game.boardEntity(), &e);
  c.game.RemoveBoard();
  EXPECT_FALSE(e.isEnabled());
  EXPECT_FALSE(c.game.hasLevel());
  EXPECT_EQ(c.game.count(), 0);
}

TEST(Contexts, ReplaceSceneCreatesThenKeepsTheSceneEntity) {
  Contexts c;
  auto& first = c.scene.ReplaceScene(SceneType::MENU);
  auto& second = c.scene.ReplaceScene(SceneType::GAME);
  // The second call changes the value in place: the entity keeps its address, and no second one is
  // made.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(c.scene.scene().sceneType, SceneType::GAME);
  EXPECT_EQ(c.scene.count(), 1);
}

TEST(Contexts, NewPlayerStateHoldsDefault) {
  Contexts c;
  auto& e = c.game.CreateEntity();
  e.AddPlayerState();
  EXPECT_EQ(e.playerState().state, PlayerStateComponent::State::DEFAULT);
  // DEFAULT is 2, not 0, so a state that was merely zeroed would be a different one.
  EXPECT_EQ(static_cast<int>(e.playerState().state), 2);
}

TEST(Contexts, TileIndexFollowsTheTile) {
  Contexts c;
  // Asking for a cell without entities gives an empty result, even before any tile exists.
  EXPECT_TRUE(ContextsExtensions::GetEntitiesWithTile(c.game, CellPair{4, 4}).empty());
  auto& floor = c.game.CreateEntity();
  auto& player = c.game.CreateEntity();
  floor.AddTile(CellPair{2, 5});
  player.AddTile(CellPair{2, 5});
  EXPECT_EQ(ContextsExtensions::GetEntitiesWithTile(c.game, CellPair{2, 5}).size(), 2u);
  // The move must drop the player from (2,5) as well as add it to (8,5), so the old cell goes from
  // two entities to just the floor.
  player.ReplaceTile(CellPair{8, 5});
  auto atStart = ContextsExtensions::GetEntitiesWithTile(c.game, CellPair{2, 5});
  ASSERT_EQ(atStart.size(), 1u);
  EXPECT_EQ(atStart[0], &floor);
  auto atEnd = ContextsExtensions::GetEntitiesWithTile(c.game, CellPair{8, 5});
  ASSERT_EQ(atEnd.size(), 1u);
  EXPECT_EQ(atEnd[0], &player);
}

TEST(Contexts, SharedInstanceIsCreatedOnceUntilReset) {
  Contexts& a = Contexts::sharedInstance();
  EXPECT_EQ(&a, &Contexts::sharedInstance());
  a.game.CreateEntity();
  // The reference a belongs to the old instance, so the count below is read through a new call,
  // which creates an empty one.
  Contexts::ResetSharedInstance();
  EXPECT_EQ(Contexts::sharedInstance().game.count(), 0);
  // Leaves no shared instance behind for later tests.
  Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace slidelab
