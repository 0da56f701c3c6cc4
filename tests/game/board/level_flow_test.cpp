/*
 * Checks how the level entity changes when a level is chosen, followed or reset, and what the
 * buttons of the game view do to it. No board system runs here, so a reset shows as a flag on the
 * entity and not as new pieces. LevelFlow supplies that entity and the list of open windows;
 * BoardButtons adds a linked view whose clicks and methods are checked through the same state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_contexts_extension.h"
#include "game/board/game_ui_view.h"
#include "game/board/game_world.h"
#include "game/levelbook/game_level_contexts_extension.h"

namespace slidelab {
namespace {

using ::testing::ElementsAre;
using Window = PopupWindowComponent::Window;

class LevelFlow : public testing::GameWorld {
 protected:
  LevelFlow() {
    board.AddLevel(GameLevel::LEVEL_1_1)
        .AddBoard(CellPair{9, 16})
        .AddBoardStatus(BoardStatus::State::COMPLETED);
  }

  void OpenWindow(Window window) { contexts.popup.CreateEntity().AddPopupWindow(window); }
  // In order of creation. A window flagged as destroyed counts as closed even while its entity
  // remains.
  std::vector<Window> OpenWindows() {
    std::vector<Window> out;
    for (PopupEntity* e : contexts.popup.GetEntities()) {
      if (!e->isDestroyed()) out.push_back(e->popupWindow().value);
    }
    return out;
  }

  GameEntity& board = contexts.game.CreateEntity();
};

TEST_F(LevelFlow, TheNextLevelFollowsTheNumbersAndWrapsToTheFirst) {
  struct Case {
    int from, to;
  };
  // 104 to 105 stays in the chapter, 105 goes to the first level of the next, 201, and the last
  // one, 805, wraps to 101. The unknown 999 also ends at 101, without an error.
  for (const Case& c : {Case{101, 102}, Case{104, 105}, Case{105, 201}, Case{505, 601},
                        Case{804, 805}, Case{805, 101}, Case{999, 101}}) {
    SCOPED_TRACE(c.from);
    board.ReplaceLevel(static_cast<GameLevel>(c.from));
    GameContextsExtension::PlayNextLevel(contexts.game, engine().log());
    EXPECT_EQ(ToInt(board.level().value), c.to);
  }
  EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(LevelFlow, ResetAsksForARebuildClosesTheWindowsAndIsReported) {
  OpenWindow(Window::LEVEL_COMPLETE);
  OpenWindow(Window::PAUSE);
  GameContextsExtension::ResetCurrentLevel(contexts);
  EXPECT_TRUE(board.isReset());
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_THAT(Events(), ElementsAre("reset"));
}

TEST_F(LevelFlow, PlayLevelPutsTheLevelOnTheLevelEntityOrANewOne) {
  GameContextsExtension::PlayLevel(contexts.game, GameLevel::LEVEL_3_2, engine().log());
  EXPECT_EQ(contexts.game.levelEntity(), &board);
  EXPECT_EQ(GameContextsExtension::CurrentLevel(contexts.game), GameLevel::LEVEL_3_2);

  Contexts book;  // the level book, before any board exists
  // With no level entity yet, the call makes one, which carries a level but no board.
  GameContextsExtension::PlayLevel(book.game, GameLevel::LEVEL_8_5, engine().log());
  ASSERT_NE(book.game.levelEntity(), nullptr);
  EXPECT_FALSE(book.game.hasBoard());
  EXPECT_EQ(GameContextsExtension::CurrentLevel(book.game), GameLevel::LEVEL_8_5);
}

TEST_F(LevelFlow, ActiveChildShowsOrHidesTheDirectChildrenOnly) {
  engine::SceneObject* parent = engine().CreateObject("Card");
  engine::SceneObject* a = engine().CreateObject("A", parent);
  engine::SceneObject* b = engine().CreateObject("B", parent);
  engine::SceneObject* grandchild = engine().CreateObject("C", a);
  // The result is the object that was passed in, not a child.
  EXPECT_EQ(&GameContextsExtension::ActiveChild(*parent, false), parent);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Its own flag is untouched, although its parent A is now off.
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_TRUE(parent->activeSelf());
  GameContextsExtension::ActiveChild(*parent, true);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
}

TEST_F(LevelFlow, LevelNamesAreChapterDashIndex) {
  EXPECT_EQ(GameLevelContextsExtension::toLevelName(GameLevel::LEVEL_1_1), "1-1");
  EXPECT_EQ(GameLevelContextsExtension::toLevelName(GameLevel::LEVEL_8_5), "8-5");
}

class BoardButtons : public LevelFlow {
 protected:
  BoardButtons() {
    engine::SceneObject* root = engine().CreateObject("GameUi");
    // Not a child of the view's object, so the buttons survive when that object is destroyed.
    engine::SceneObject* panel = engine().CreateObject("Panel");
    auto button = [&](const char* name) {
      return engine().CreateObject(name, panel)->AddComponent<engine::Button>();
    };
    btnMenu = button("Tips");
    btnReset = button("Reset");
    btnNext = button("Pause");
    view = root->AddComponent<GameUiView>();
    // Assigned before Link, so the view already has its buttons when it gets the scene entity.
    view->btnMenu = btnMenu;
    view->btnReset = btnReset;
    view->btnNext = btnNext;
    view->Link(contexts.scene.ReplaceScene(SceneType::GAME));
  }

  engine::Button *btnMenu, *btnReset, *btnNext;
  GameUiView* view;
};

TEST_F(BoardButtons, TipsAndPauseOpenTheirWindows) {
  // The field names differ from the objects: btnMenu is Tips and opens BUY_TIPS, btnNext is Pause
  // and opens PAUSE.
  btnMenu->Click();
  btnNext->Click();
  EXPECT_THAT(OpenWindows(), ElementsAre(Window::BUY_TIPS, Window::PAUSE));
  EXPECT_FALSE(board.isReset());
}

TEST_F(BoardButtons, ResetRebuildsTheBoardAndAFailingAdDoesNotStopIt) {
  OpenWindow(Window::BEST_MOVE);
  btnReset->Click();  // the scene has no ads manager
  EXPECT_TRUE(board.isReset());
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_THAT(Events(), ElementsAre("reset"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "AdsManager.ShowAvailableAds crash exception"));
  // The failure leaves an info message and one error entry, and the reset goes through all the
  // same.
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
}

TEST_F(BoardButtons, NextLevelAndBackToMenuAreThereForOtherControls) {
  OpenWindow(Window::LEVEL_COMPLETE);
  view->NextLevel();
  EXPECT_EQ(board.level().value, GameLevel::LEVEL_1_2);
  EXPECT_TRUE(OpenWindows().empty());
  // Unlike a reset, going on to the next level tracks no event.
  EXPECT_TRUE(Events().empty());
  view->BackToMenu();
  EXPECT_EQ(contexts.scene.scene().sceneType, SceneType::MENU);
}

TEST_F(BoardButtons, ButtonsOutlivingTheViewDoNothing) {
  view->gameObject().Destroy();
  // Lets a frame pass between the destruction and the click.
  Step();
  btnReset->Click();
  EXPECT_FALSE(board.isReset());
}

}  // namespace
}  // namespace slidelab
