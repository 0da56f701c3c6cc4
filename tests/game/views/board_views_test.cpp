#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/sprite_renderer.h"
#include "game/board/views/add_view_system.h"
#include "game/board/views/board_cleanup_system.h"
#include "game/board/views/obstacle_view.h"
#include "game/board/views/piece_view.h"
#include "game/board/views/player_end_view.h"
#include "game/board/views/player_view.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/views/entity_link.h"
#include "game/views/view_test_world.h"

namespace slidelab {
namespace {

using viewtest::ViewWorld;
using State = PlayerStateComponent::State;

template <class TView>
void RegisterPiece(engine::Engine& engine, const std::string& path) {
  engine.resources().RegisterTemplate(path, [](engine::SceneObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    auto* view = root.AddComponent<TView>();
    if constexpr (std::is_same_v<TView, PieceView>) view->spriteRenderer = renderer;
    if constexpr (std::is_same_v<TView, PlayerView>) view->sprite = renderer;
  });
}

engine::SceneObject& ObjectOf(const GameEntity& entity) {
  return dynamic_cast<engine::Behaviour*>(entity.view().value)->gameObject();
}

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The board scene's views: the "Views" object, the piece templates, and the part of the
// GAME schedule that creates, moves and removes the views.
class BoardViews : public ViewWorld {
 protected:
  BoardViews() {
    views_ = engine().CreateObject("Views");
    views_->tag = "Views";
    views_->localPosition = {0, 1, 0};
    for (const char* sprite : {"decocube-1", "decocube-2", "decocube-curve", "decocube-curve-2"}) {
      engine().resources().RegisterSprite(sprite, engine::Sprite{sprite, 100, 100, 100});
    }
    RegisterPiece<PieceView>(engine(), "Cube9");
    RegisterPiece<PieceView>(engine(), "Cube1");
    RegisterPiece<ObstacleView>(engine(), "ObstacleSingle");
    RegisterPiece<PlayerView>(engine(), "PlayerN");
    RegisterPiece<PlayerEndView>(engine(), "EndN");
    RegisterPiece<PlayerEndView>(engine(), "EndO");
    engine().resources().RegisterTemplate(
        "Bare", [](engine::SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
    AddSchedule([](ecs::Feature& s, Contexts& c, engine::Engine& e) {
      s.Add<BoardCleanupSystem>(c);
      s.Add<AddViewSystem>(c, e);
      s.Add<GameEventSystems>(c);
      s.Add<GameCleanupSystems>(c);
    });
  }

  // A piece as board construction makes it.
  GameEntity& Piece(const std::string& asset, CellPair cell, const std::string& container,
                    Float3 depth) {
    GameEntity& e = contexts().game.CreateEntity();
    e.isPiece(true).AddAssignParent(container, depth).AddAsset(asset).AddTile(cell);
    return e;
  }

  GameEntity& Character(CellPair cell) {
    GameEntity& e = Piece("PlayerN", cell, "Players", {0, 0, -1.2f});
    e.isInteractive(true).AddPlayerState(State::DEFAULT).AddPlayer(3);
    return e;
  }

  // What the move system does to the touched character.
  void Move(GameEntity& character, CellPair to) {
    character.ReplacePlayerState(State::BUSY);
    character.ReplaceTile(to);
  }

  engine::SceneObject& Board() { return *views_->FindChild("Board"); }

  engine::SceneObject* views_ = nullptr;
};

TEST_F(BoardViews, PiecesStandOnTheirCellsInTheirContainers) {
  struct Row {
    const char* asset;
    CellPair cell;
    const char* container;
    Float3 depth;        // as the piece asks for it
    Float3 containerAt;  // where the container stands
    Float3 local;        // the piece in its container
  };
  const std::vector<Row> rows = {
      {"Cube9", {4, 2}, "Pieces", {0, 0, 0}, {0, 0, 0}, {2.5f, 1.25f, 0}},
      {"ObstacleSingle", {8, 15}, "Obstacles", {0, 0, -1.1f}, {0, 0, -1.1f}, {5, 9.375f, 0}},
      {"PlayerN", {3, 7}, "Players", {0, 0, -1.2f}, {0, 0, -1.2f}, {1.875f, 4.375f, 0}},
      {"EndN", {0, 0}, "Players", {0, 0, -1.2f}, {0, 0, -1.2f}, {0, 0, 0}},
      // A container made for an earlier piece keeps its first position.
      {"EndO", {6, 1}, "Players", {9, 9, 9}, {0, 0, -1.2f}, {3.75f, 0.625f, 0}},
  };
  std::vector<GameEntity*> entities;
  for (const Row& row : rows)
    entities.push_back(&Piece(row.asset, row.cell, row.container, row.depth));
  RunFrames(1);

  ASSERT_NE(views_->FindChild("Board"), nullptr);
  EXPECT_EQ(Board().localPosition, (Float3{-2.49f, -4.7f, -2}));
  EXPECT_EQ(Board().childCount(), 3);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].asset);
    const GameEntity& e = *entities[i];
    ASSERT_TRUE(e.hasView());
    ASSERT_NE(e.view().value, nullptr);
    EXPECT_FALSE(e.hasAssignParent());
    engine::SceneObject& object = ObjectOf(e);
    ASSERT_NE(object.parent(), nullptr);
    EXPECT_EQ(object.parent()->name, rows[i].container);
    EXPECT_EQ(object.parent()->parent(), &Board());
    ExpectNear(object.parent()->localPosition, rows[i].containerAt);
    EXPECT_EQ(object.parent()->localScale, (Float3{1, 1, 1}));
    ExpectNear(object.localPosition, rows[i].local);
    EXPECT_EQ(EntityLink::Of(object)->entity(), &e);
    // The logical place follows the drawn one without a frame's lag on a first placement.
    ExpectNear(e.globalPosition().value, object.position());
  }
  // The character at (3, 7): Views (0, 1, 0) + Board + Players + cell.
  ExpectNear(entities[2]->globalPosition().value, {-0.615f, 0.675f, -3.2f});
  // A floor cube draws its decorative sprite when it is linked.
  ASSERT_NE(ObjectOf(*entities[0]).GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(BoardViews, PieceWithoutTemplateOrViewIsLoggedAndKeepsAnEmptyView) {
  for (const char* asset : {"Cube7", "Bare"}) {
    SCOPED_TRACE(asset);
    GameEntity& e = Piece(asset, {1, 1}, "Pieces", {0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Lines(engine::LogLevel::Error, asset),
              std::vector<std::string>{std::string(asset) + " cannot be found."});
    ASSERT_TRUE(e.hasView());
    EXPECT_EQ(e.view().value, nullptr);
    EXPECT_FALSE(e.hasPosition());
    // No unlinked object is left standing on the board.
    EXPECT_EQ(views_->FindChild("Board/Pieces")->childCount(), 0);
  }
}

TEST_F(BoardViews, CharacterSlidesAnimatedAfterItsFirstInputAndAppearsAtOnceAfterAReset) {
  auto vessa = [&] { return Lines(engine::LogLevel::Info, "vessa moving"); };
  GameEntity* character = &Character({2, 5});
  RunFrames(1);
  engine::SceneObject* object = &ObjectOf(*character);
  // The first placement is immediate and silent. The tile event of the build frame tells
  // the view linked moments before once more, which it reports as unmoved.
  EXPECT_EQ(object->localPosition, (Float3{1.25f, 3.125f, 0}));
  EXPECT_EQ(vessa(), std::vector<std::string>{"vessa movingFalse (1.25, 3.13) (1.25, 3.13)"});
  EXPECT_EQ(SoundsPlayed("sliding-sfx"), 0);

  // A swipe to (8, 5): told in the frame of the move, drawn from the next one on.
  Move(*character, {8, 5});
  RunFrames(1);
  EXPECT_EQ(vessa().back(), "vessa movingTrue (5.00, 3.13) (1.25, 3.13)");
  EXPECT_EQ(SoundsPlayed("sliding-sfx"), 1);
  EXPECT_EQ(object->localPosition, (Float3{1.25f, 3.125f, 0}));
  RunFrames(1);
  // The logical position is there at once; only the drawing lags.
  ExpectNear(character->globalPosition().value, {2.51f, -0.575f, -3.2f});
  EXPECT_GT(object->localPosition.x, 1.25f);
  EXPECT_LT(object->localPosition.x, 5.0f);
  RunSeconds(0.1f);
  EXPECT_LT(object->localPosition.x, 5.0f);
  RunSeconds(0.1f);
  ExpectNear(object->localPosition, {5, 3.125f, 0});

  // A press without a swipe: reported unmoved, no sound, stays.
  Move(*character, {8, 5});
  RunFrames(2);
  EXPECT_EQ(vessa().back(), "vessa movingFalse (5.00, 3.13) (5.00, 3.13)");
  EXPECT_EQ(SoundsPlayed("sliding-sfx"), 1);
  ExpectNear(object->localPosition, {5, 3.125f, 0});

  // A reset builds the board anew: the old character goes, the new one stands on its
  // Setup cell at once, without a sound.
  character->isDestroyed(true);
  character = &Character({2, 5});
  RunFrames(1);
  engine::SceneObject& fresh = ObjectOf(*character);
  EXPECT_EQ(fresh.localPosition, (Float3{1.25f, 3.125f, 0}));
  EXPECT_EQ(engine().tweens().activeCount(), 0);
  EXPECT_EQ(vessa().back(), "vessa movingFalse (1.25, 3.13) (1.25, 3.13)");
  EXPECT_EQ(SoundsPlayed("sliding-sfx"), 1);
  EXPECT_EQ(views_->FindChild("Board/Players")->childCount(), 1);
}

TEST_F(BoardViews, PiecesGoWithTheBoardEntityInTheSameFrame) {
  GameEntity& board = contexts().game.CreateEntity();
  board.AddLevel(GameLevel::LEVEL_1_1).AddBoard(CellPair{9, 16});
  GameEntity& other = contexts().game.CreateEntity();
  other.AddPosition(Float2{1, 1});
  GameEntity& cube = Piece("Cube9", {0, 0}, "Pieces", {0, 0, 0});
  GameEntity& obstacle = Piece("ObstacleSingle", {1, 0}, "Obstacles", {0, 0, -1.1f});
  Character({2, 0});
  RunFrames(1);
  ASSERT_EQ(contexts().game.count(), 5);

  // A single piece flagged goes alone.
  obstacle.isDestroyed(true);
  RunFrames(1);
  EXPECT_EQ(contexts().game.count(), 4);
  EXPECT_TRUE(cube.isEnabled());
  EXPECT_EQ(views_->FindChild("Board/Obstacles")->childCount(), 0);

  board.isDestroyed(true);
  RunFrames(1);
  EXPECT_EQ(contexts().game.count(), 1);
  EXPECT_TRUE(other.isEnabled());
  // The board object and its containers stay for the next build.
  for (const char* container : {"Board/Pieces", "Board/Obstacles", "Board/Players"}) {
    ASSERT_NE(views_->FindChild(container), nullptr) << container;
    EXPECT_EQ(views_->FindChild(container)->childCount(), 0) << container;
  }
}

TEST_F(BoardViews, FloorSpriteFollowsTheDrawnNumber) {
  engine::SceneObject* object = engine().CreateObject("Cube");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  auto* view = object->AddComponent<PieceView>();
  view->spriteRenderer = renderer;
  struct Row {
    const char* asset;
    int from, to;  // drawn numbers, inclusive
    const char* sprite;
    bool seen = false;
  };
  std::vector<Row> rows = {
      {"Cube9", 0, 8, "decocube-1"},
      {"Cube9", 9, 9, "decocube-2"},
      {"Cube1", 0, 5, "decocube-curve"},
      {"Cube1", 6, 9, "decocube-curve-2"},
  };
  for (const char* asset : {"Cube9", "Cube1"}) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      // The number the view will draw from the engine's generator.
      engine::Random probe(seed);
      const int drawn = probe.Range(0, 10);
      engine().random().Seed(seed);
      view->RandomSprite(asset);
      for (Row& row : rows) {
        if (std::string(row.asset) != asset || drawn < row.from || drawn > row.to) continue;
        row.seen = true;
        ASSERT_NE(renderer->sprite, nullptr);
        EXPECT_EQ(renderer->sprite->name, row.sprite) << asset << " drew " << drawn;
      }
    }
  }
  for (const Row& row : rows) EXPECT_TRUE(row.seen) << row.asset << " " << row.sprite;
}

}  // namespace
}  // namespace slidelab
