#include <gtest/gtest.h>

#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

TEST(SceneChange, LeavingTheBoardTakesTheBoardItsPiecesAndTheMoveCountInThatFrame) {
  GameScenario game(Game::kBoardScene, nullptr, 101);
  game.Play("frames 3");
  ASSERT_GT(game.contexts().game.count(), 10);
  game.contexts().scene.ReplaceScene(SceneType::MENU);
  game.Play("frames 1");
  EXPECT_EQ(game.SceneIndex(), Game::kMenuScene);
  EXPECT_EQ(game.contexts().game.boardEntity(), nullptr);
  EXPECT_FALSE(game.contexts().gameScore.hasScore());
  // Only the screen notice of the change is left in the Game context.
  for (GameEntity* e : game.contexts().game.GetEntities()) EXPECT_FALSE(e->isPiece());
  // The scene entity stays, with its request consumed.
  EXPECT_FALSE(game.contexts().scene.sceneEntity()->hasNewScene());
}

TEST(SceneChange, LevelEntitiesGoAtOnceAndAChosenLevelStays) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2");
  game.contexts().level.CreateEntity().AddExperiment(ChemicalType::H2O);
  // A level chosen in the book: a Game level entity without a board.
  game.contexts().game.ReplaceLevel(GameLevel::LEVEL_2_3);
  // Two requests before the change runs: one change, to the last.
  game.contexts().scene.ReplaceScene(SceneType::LAB);
  game.contexts().scene.ReplaceScene(SceneType::GAME);
  game.Play("frames 1");
  EXPECT_EQ(game.SceneIndex(), Game::kBoardScene);
  EXPECT_EQ(game.contexts().level.count(), 0);
  game.Play("frames 2");
  ASSERT_NE(game.contexts().game.boardEntity(), nullptr);
  EXPECT_EQ(game.contexts().game.level().value, GameLevel::LEVEL_2_3);
}

}  // namespace
}  // namespace slidelab::scenario
