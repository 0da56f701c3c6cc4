/*
 * Tests win detection and move counting in a small game world, with one fixture for each. The win
 * tests put characters and end cells beside one playing board entity, add an input entity, run the
 * winning system and read the outcome from the board status, the popup and save contexts, the log
 * and the recorded sounds. The counting tests feed moved-tile entities to the score system, then
 * run the score event system, which carries the numbers to a text label. The score system already
 * acts while it is constructed, zeroing the score and linking the view, so the label has to exist
 * before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_winning_system.h"
#include "game/board/game_world.h"
#include "game/board/score_system.h"
#include "game/board/text_view_score_step.h"
#include "game/frame/events/event_systems.h"
#include "game/frame/views/entity_link.h"

namespace slidelab {
namespace {

using testing::RunSystem;
using Window = PopupWindowComponent::Window;

// An end cell carries the negated code of the character it waits for: code 1 belongs on an end
// cell with code -1, while code 2 does not.
struct Placed {
  CellPair cell;
  int code;
};

class WinDetection : public testing::GameWorld {
 protected:
  // Level, board size and status share one entity. LEVEL_2_3 comes back in the save hand-over,
  // which shows that the level is taken from here.
  WinDetection() {
    board.AddLevel(GameLevel::LEVEL_2_3)
        .AddBoard(CellPair{9, 16})
        .AddBoardStatus(BoardStatus::State::PLAYING);
  }

  // Characters and end cells whose views stand in place.
  void Place(const std::vector<Placed>& characters, const std::vector<Placed>& ends) {
    // Every entity gets the same default position whatever its cell, so the rows differ by tile
    // and code alone.
    for (const Placed& p : characters) {
      contexts.game.CreateEntity().isPiece(true).AddTile(p.cell).AddPlayer(p.code).AddPosition(
          Float2{});
    }
    for (const Placed& p : ends) {
      contexts.game.CreateEntity().isPiece(true).AddTile(p.cell).AddPlayerEnd(p.code).AddPosition(
          Float2{});
    }
  }
  // The touch lands on the default cell while the solved rows have their end cells elsewhere, so
  // where the touch falls has no bearing on the result.
  void AnyInput() {
    contexts.input.CreateEntity().AddInput(CellPair{}, Float2{}, InputAction::DOWN);
  }
  // Keeps the context's order, which the tests compare: a window requested earlier stands first.
  std::vector<Window> Windows() {
    std::vector<Window> out;
    for (PopupEntity* e : contexts.popup.GetEntities()) out.push_back(e->popupWindow().value);
    return out;
  }
  // Filters by component instead of counting the context, so a save entity of another sort would
  // not pass for a hand-over.
  std::vector<OverrideSaveEntity> HandOvers() {
    std::vector<OverrideSaveEntity> out;
    for (GameSaveEntity* e : contexts.gameSave.GetEntities()) {
      if (e->hasLevelOverrideSave()) out.push_back(e->levelOverrideSave().value);
    }
    return out;
  }

  // Members are initialised in this order and before the constructor body runs. The system is
  // therefore built while the board entity is still bare; level, size and status are added
  // afterwards.
  GameEntity& board = contexts.game.CreateEntity();
  BoardWinningSystem system{contexts, engine()};
};

// A solved row must complete the board and give exactly one window, one sound, one save hand-over
// and one score event. An unsolved row must leave the board playing and raise no window, hand-over
// or sound.
TEST_F(WinDetection, SolvedWhenEveryEndCellHoldsACharacterOfItsKind) {
  // The defaults fit a win within the target, so only rows above it name a window and a sound.
  // Unsolved rows never look at either.
  struct Case {
    const char* name;
    std::vector<Placed> characters, ends;
    ScoreComponent score;
    bool solved;
    Window window = Window::LEVEL_COMPLETE;
    const char* sound = "popup-result-success-sfx";
  };
  // Scores are moves, then target. 12 of 12 still counts as within the target, while 13 of 12
  // brings the best-move window. A target of 0 is exceeded by the first move, so 1 of 0 brings
  // that window too. With no end cells there is nothing left to fill, and the board counts as
  // solved.
  const std::vector<Case> cases{
      {"within the target", {{{1, 1}, 1}}, {{{1, 1}, -1}}, {12, 12}, true},
      {"above the target",
       {{{1, 1}, 1}},
       {{{1, 1}, -1}},
       {13, 12},
       true,
       Window::BEST_MOVE,
       "popup-result-retry-sfx"},
      {"a level without a target",
       {{{1, 1}, 1}},
       {{{1, 1}, -1}},
       {1, 0},
       true,
       Window::BEST_MOVE,
       "popup-result-retry-sfx"},
      {"two of a kind, either way round",
       {{{1, 1}, 1}, {{3, 1}, 1}},
       {{{3, 1}, -1}, {{1, 1}, -1}},
       {7, 9},
       true},
      {"one of two end cells filled",
       {{{1, 1}, 1}, {{2, 1}, 1}},
       {{{3, 1}, -1}, {{1, 1}, -1}},
       {7, 9},
       false},
      {"a character of another kind", {{{1, 1}, 2}}, {{{1, 1}, -1}}, {7, 9}, false},
      {"slid over its end cell", {{{2, 1}, 1}}, {{{1, 1}, -1}}, {7, 9}, false},
      {"no end cells at all", {{{2, 1}, 1}}, {}, {0, 5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The board entity survives between rows because the fixture's reference to it is used for all
    // of them.
    for (GameEntity* e : contexts.game.GetEntities()) {
      if (e != &board) e->Destroy();
    }
    // The casts give the list one element type; pointers to different context classes could not be
    // deduced as a single initializer list.
    for (auto* context : {static_cast<ecs::Context*>(&contexts.popup),
                          static_cast<ecs::Context*>(&contexts.gameSave),
                          static_cast<ecs::Context*>(&contexts.eventTracker)}) {
      context->DestroyAllEntities();
    }
    // Sounds are compared as a whole list, so one left by an earlier row would fail the next.
    platform.ClearRecords();
    log->Clear();
    // A solved row leaves the board completed, and a completed board raises nothing more, so the
    // status must go back to playing first.
    board.ReplaceBoardStatus(BoardStatus::State::PLAYING);
    contexts.gameScore.ReplaceScore(c.score.currentMove, c.score.bestMove);
    Place(c.characters, c.ends);

    AnyInput();
    RunSystem(system);
    if (!c.solved) {
      EXPECT_EQ(board.boardStatus().state, BoardStatus::State::PLAYING);
      EXPECT_TRUE(Windows().empty());
      EXPECT_TRUE(HandOvers().empty());
      EXPECT_TRUE(platform.playedSounds().empty());
      continue;
    }
    EXPECT_EQ(board.boardStatus().state, BoardStatus::State::COMPLETED);
    EXPECT_EQ(Windows(), std::vector<Window>{c.window});
    EXPECT_EQ(platform.playedSounds(), std::vector<std::string>{c.sound});
    // Stops here unless there is exactly one hand-over, because the next lines index the first
    // element.
    ASSERT_EQ(HandOvers().size(), 1u);
    EXPECT_EQ(HandOvers()[0].move, c.score.currentMove);
    EXPECT_EQ(HandOvers()[0].level, GameLevel::LEVEL_2_3);
    EXPECT_EQ(Events(), std::vector<std::string>{"score"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Yeah, You have complete this level"));
  }
}

// The first run wins with 3 moves of 5. The later run must add no second hand-over, window or
// sound.
TEST_F(WinDetection, AfterTheWinFurtherTouchesRaiseNothing) {
  Place({{{1, 1}, 1}}, {{{1, 1}, -1}});
  contexts.gameScore.ReplaceScore(3, 5);
  // An open window does not stop the test.
  contexts.popup.CreateEntity().AddPopupWindow(Window::PAUSE);
  AnyInput();
  RunSystem(system);
  // Two touches wait for a single run, so a batch of inputs is covered as well.
  AnyInput();
  AnyInput();
  RunSystem(system);
  EXPECT_EQ(HandOvers().size(), 1u);
  EXPECT_EQ(Windows(), (std::vector<Window>{Window::PAUSE, Window::LEVEL_COMPLETE}));
  EXPECT_EQ(platform.playedSounds().size(), 1u);
}

// The placement is a solved one, so the scene type is all that holds the win back.
TEST_F(WinDetection, NoTestOutsideTheBoardScene) {
  Place({{{1, 1}, 1}}, {{{1, 1}, -1}});
  contexts.scene.ReplaceScene(SceneType::LEVEL);
  AnyInput();
  RunSystem(system);
  EXPECT_EQ(board.boardStatus().state, BoardStatus::State::PLAYING);
  EXPECT_TRUE(HandOvers().empty());
}

// Label and view sit on the same scene object, and the view is handed its label before any test
// constructs the score system that links to it.
class MoveCount : public testing::GameWorld {
 protected:
  MoveCount() {
    engine::SceneObject* object = engine().CreateObject("Score");
    label = object->AddComponent<engine::TextLabel>();
    view = object->AddComponent<TextViewScoreStep>();
    view->textView = label;
    contexts.gameScore.ReplaceScore(4, 9);  // what a previous game left
  }

  // One entity stands for one moved character, so n entities in a frame count as n moves.
  void Moved(int n) {
    for (int i = 0; i < n; ++i) contexts.game.CreateEntity().AddTileMoved(CellPair{i, 0});
  }

  engine::TextLabel* label = nullptr;
  TextViewScoreStep* view = nullptr;
};

// Moves are counted per moved entity, not per run: one, then two in the same frame, make 3, shown
// as "3/12". A run without new moves leaves the count at 3.
TEST_F(MoveCount, CountsEverySlideAndTheLabelShowsMovesOverTarget) {
  ScoreSystem score(contexts, engine());
  ScoreEventSystem scoreEvents(contexts.gameScore);
  GameScoreEntity* entity = contexts.gameScore.scoreEntity();
  ASSERT_NE(entity, nullptr);
  // The link exists before any system has run; constructing the score system made it.
  EXPECT_EQ(EntityLink::Of(view->gameObject())->entity(), entity);
  EXPECT_EQ(label->text, "");  // linking writes nothing
  EXPECT_EQ(contexts.gameScore.score().currentMove, 0);
  EXPECT_EQ(contexts.gameScore.score().bestMove, 0);

  contexts.gameScore.ReplaceScore(0, 12);  // the board build
  RunSystem(scoreEvents);
  EXPECT_EQ(label->text, "0/12");
  Moved(1);
  RunSystem(score);
  Moved(2);  // two characters moved in one frame
  RunSystem(score);
  RunSystem(scoreEvents);
  EXPECT_EQ(label->text, "3/12");
  RunSystem(score);  // no move since
  EXPECT_EQ(contexts.gameScore.score().currentMove, 3);
}

// Linking to an entity of another context is ignored. Flagging the score entity as destroyed takes
// the label's object with it once the destroyed event runs.
TEST_F(MoveCount, TheLabelFollowsOnlyTheScoreAndGoesWithIt) {
  GameEntity& notAScore = contexts.game.CreateEntity();
  view->Link(notAScore);
  EXPECT_EQ(EntityLink::Of(view->gameObject()), nullptr);

  ScoreSystem score(contexts, engine());
  GameScoreDestroyedEventSystem destroyedEvents(contexts.gameScore);
  contexts.gameScore.scoreEntity()->isDestroyed(true);
  RunSystem(destroyedEvents);
  EXPECT_TRUE(view->gameObject().isDestroyed());
}

TEST_F(MoveCount, ALabelDestroyedBeforeItsScoreIsNoLongerTold) {
  ScoreSystem score(contexts, engine());
  ScoreEventSystem scoreEvents(contexts.gameScore);
  // Destroy alone does not finish the removal. The step completes it, and by then the view must
  // have taken itself off the score entity's listeners.
  view->gameObject().Destroy();
  Step();  // the object really goes
  contexts.gameScore.ReplaceScore(1, 2);
  RunSystem(scoreEvents);  // would reach the freed label
  EXPECT_FALSE(contexts.gameScore.scoreEntity()->hasScoreListener());
}

}  // namespace
}  // namespace slidelab
