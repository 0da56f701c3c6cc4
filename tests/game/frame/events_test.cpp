/*
 * Tests how component changes reach listeners and which entities the clean-up systems remove. The
 * event tests change a component, run the event system once by hand and look at what recording
 * listeners were told. The clean-up test fills several contexts with entities to keep and entities
 * to drop, runs three clean-up systems and counts the rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/events/event_systems.h"

namespace slidelab {
namespace {

// One call stands for one frame's event phase; the changes made between two calls are handled
// together.
void RunPhase(ecs::IExecuteSystem& system) {
  system.Execute();
}

// Stores values in call order, so the test sees how often it was told as well as what.
struct TileRecorder : ITileListener {
  std::vector<CellPair> calls;
  void OnTile(GameEntity&, CellPair value) override { calls.push_back(value); }
};

// Keeps the entity too, because the test has to tell the scene entity from the entity that carries
// the listeners.
struct SceneRecorder : IAnySceneListener {
  std::vector<std::pair<SceneEntity*, SceneType>> calls;
  void OnAnyScene(SceneEntity& e, SceneType type) override { calls.emplace_back(&e, type); }
};

// Four tile changes after the first cell was set would be too many to report one by one: moving
// through (5, 5) to (8, 5) before a run gives a single call with (8, 5), since the value is read
// when the event runs. Replacing a tile with an equal one is still reported.
TEST(GameEvents, TwoTileReplacementsBeforeTheEventGiveOneCallWithTheLastValue) {
  Contexts contexts;
  TileEventSystem tiles(contexts.game);
  TileRecorder view;
  auto& e = contexts.game.CreateEntity();
  e.AddTile(CellPair{2, 5}).AddTileListener(&view);
  RunPhase(tiles);
  e.ReplaceTile(CellPair{5, 5});
  e.ReplaceTile(CellPair{8, 5});
  RunPhase(tiles);
  e.ReplaceTile(CellPair{8, 5});  // the same cell still counts
  RunPhase(tiles);
  EXPECT_EQ(view.calls, (std::vector<CellPair>{{2, 5}, {8, 5}, {8, 5}}));
}

TEST(GameEvents, SceneReplacementTellsEveryListenerOfEveryListenerEntity) {
  Contexts contexts;
  AnySceneEventSystem scenes(contexts.scene);
  contexts.scene.ReplaceScene(SceneType::MENU);
  // This run uses up the change to the menu, so the listeners added later hear only of the game
  // scene.
  RunPhase(scenes);  // no listener entities: nothing to call
  SceneRecorder a, b;
  // Both listeners sit on one entity that is not the scene entity, yet they are handed the scene
  // entity.
  contexts.scene.CreateEntity().AddAnySceneListener(&a).AddAnySceneListener(&b);
  auto& sceneEntity = contexts.scene.ReplaceScene(SceneType::GAME);
  RunPhase(scenes);
  for (SceneRecorder* r : {&a, &b}) {
    ASSERT_EQ(r->calls.size(), 1u);
    EXPECT_EQ(r->calls[0].first, &sceneEntity);
    EXPECT_EQ(r->calls[0].second, SceneType::GAME);
  }
}

// There are two ways to go: being flagged as destroyed, or carrying something that lasts one
// frame. Moved-tile and input entities are removed without a flag.
TEST(GameCleanup, DestroysOneFrameAndFlaggedEntities) {
  Contexts contexts;
  GameCleanupSystems game(contexts);
  InputCleanupSystems input(contexts);
  GoLabsCleanupSystem lab(contexts);
  // Has a tile but neither a flag nor a move, so it must be the one game entity left.
  auto& kept = contexts.game.CreateEntity();
  kept.AddTile(CellPair{1, 1});
  contexts.game.CreateEntity().AddTileMoved(CellPair{1, 1});
  contexts.game.CreateEntity().isDestroyed(true);
  contexts.gameScore.CreateEntity().isDestroyed(true);
  contexts.gameSave.CreateEntity().isDestroyed(true);
  contexts.eventTracker.CreateEntity().isDestroyed(true);
  contexts.popup.CreateEntity().isDestroyed(true);
  contexts.input.CreateEntity().AddInput(CellPair{}, Float2{}, InputAction::DOWN);
  contexts.input.CreateEntity().AddInput(CellPair{1, 0}, Float2{}, InputAction::UP);
  auto& card = contexts.goLab.CreateEntity();
  // The unflagged card stays and the flagged one goes, so lab cards last beyond a frame.
  card.AddMonsterCard(false, 1, std::string("O2"), ChemicalType::O2, false);
  contexts.goLab.CreateEntity()
      .AddMonsterCard(true, 2, std::string("H2"), ChemicalType::H2, false)
      .isDestroyed(true);
  game.Cleanup();
  input.Cleanup();
  lab.Cleanup();
  EXPECT_EQ(contexts.game.count(), 1);
  EXPECT_TRUE(kept.isEnabled());
  for (int count :
       {contexts.gameScore.count(), contexts.gameSave.count(), contexts.eventTracker.count(),
        contexts.popup.count(), contexts.input.count()}) {
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(contexts.goLab.count(), 1);
  EXPECT_TRUE(card.isEnabled());
}

}  // namespace
}  // namespace slidelab
