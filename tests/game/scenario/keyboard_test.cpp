// The desktop keyboard through the replay's key lines: the focus among buttons in menus and
// windows, and the selected character and the board's keys in play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "engine/button_focus.h"
#include "engine/ui.h"
#include "game/presentation/keyboard_control.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kFrontRow1 =
    "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/Row1/BtnStart";

// The path of the button the focus mark stands on; empty for none.
std::string Focused(engine::Engine& engine) {
  const auto marks = engine.FindObjectsOfType<engine::FocusMark>();
  if (marks.size() != 1) return marks.empty() ? "" : "(several)";
  return marks.front()->gameObject().parent()->path();
}

// The cell of the character that carries the selection mark; (-1, -1) for none.
CellPair SelectedCell(BoardScenario& board) {
  const auto marks = board.game().engine().FindObjectsWithTag(KeyboardControl::kSelectionMark);
  if (marks.size() != 1) return {-1, -1};
  for (GameEntity* e : board.contexts().game.GetEntities()) {
    auto* view = e->hasView() ? dynamic_cast<engine::Behaviour*>(e->view().value) : nullptr;
    if (view && &view->gameObject() == marks.front()->parent()) return e->tile().value;
  }
  return {-1, -1};
}

int TabsTo(engine::Engine& engine, const std::string& path) {
  const auto buttons = engine.FocusableButtons();
  const auto at = std::find_if(buttons.begin(), buttons.end(),
                               [&](engine::Button* b) { return b->gameObject().path() == path; });
  return at == buttons.end() ? -1 : static_cast<int>(at - buttons.begin()) + 1;
}

TEST(Keyboard, SolvesTheFirstLevelFromTheMenuWithKeysAlone) {
  GameScenario game(1);
  game.Play("wait 1\nkey tab");
  EXPECT_EQ(Focused(game.engine()), "Canvas/SafeArea/UiView/BtnPlay");
  // Round the end and back.
  const std::size_t menuButtons = game.engine().FocusableButtons().size();
  ASSERT_GT(menuButtons, 1u);
  for (std::size_t k = 0; k < menuButtons; ++k) game.Play("key tab");
  EXPECT_EQ(Focused(game.engine()), "Canvas/SafeArea/UiView/BtnPlay");
  for (std::size_t k = 0; k < menuButtons; ++k) game.Play("key shift+tab");
  EXPECT_EQ(Focused(game.engine()), "Canvas/SafeArea/UiView/BtnPlay");
  game.Play("key enter\nwait 2");
  ASSERT_EQ(game.contexts().scene.scene().sceneType, SceneType::LEVEL);

  // The back card's buttons lie under the front card: no tab reaches them.
  const int tabs = TabsTo(game.engine(), kFrontRow1);
  ASSERT_GT(tabs, 0);
  for (engine::Button* b : game.engine().FocusableButtons()) {
    EXPECT_EQ(b->gameObject().path().find("BackCard"), std::string::npos);
  }
  for (int i = 0; i < tabs; ++i) game.Play("key tab");
  EXPECT_EQ(Focused(game.engine()), kFrontRow1);
  game.Play("key space\nwait 2");
  ASSERT_EQ(game.contexts().scene.scene().sceneType, SceneType::GAME);
  ASSERT_EQ(game.contexts().game.level().value, GameLevel::LEVEL_1_1);

  // Top row first: the O on (3,11), then the one on (5,6).
  game.Play("key tab\nkey tab\nkey left\nwait 0.5\nkey tab\nkey down\nwait 1");
  EXPECT_EQ(game.contexts().game.boardEntity()->boardStatus().state, BoardStatus::State::COMPLETED);
  EXPECT_EQ(game.contexts().gameScore.score().currentMove, 2);

  // The result window's buttons take the focus; Enter goes on to the next level.
  const int next = TabsTo(game.engine(), "PopupCanvas/PopupMain/PopupResult/Panel/BtnContinue");
  ASSERT_GT(next, 0);
  for (int i = 0; i < next; ++i) game.Play("key tab");
  game.Play("key enter\nwait 1");
  EXPECT_EQ(game.contexts().game.level().value, GameLevel::LEVEL_1_2);
}

TEST(Keyboard, TheBoardsKeysActOnTheSelectedCharacterAndTheBoard) {
  struct Case {
    const char* name;
    const char* keys;
    CellPair selected;
    int moves;
    CellPair movedTo;  // where the O of (5,6) stands after the keys
    int openWindows;
  };
  const Case cases[] = {
      {"nothing selected before a key", "", {-1, -1}, 0, {5, 6}, 0},
      {"tab selects the top character", "key tab", {3, 11}, 0, {5, 6}, 0},
      {"shift+tab selects the last one", "key shift+tab", {5, 6}, 0, {5, 6}, 0},
      {"the first arrow only selects", "key left", {3, 11}, 0, {5, 6}, 0},
      {"an arrow slides the selected one", "key shift+tab\nkey left", {3, 6}, 1, {3, 6}, 0},
      {"a click selects", "tap 5 6\nkey left", {3, 6}, 1, {3, 6}, 0},
      // A touch screen's player sees no mark.
      {"a swipe alone shows none", "swipe 5 6 left", {-1, -1}, 1, {3, 6}, 0},
      {"u undoes", "key shift+tab\nkey left\nwait 0.5\nkey u", {5, 6}, 0, {5, 6}, 0},
      {"ctrl+z undoes", "key shift+tab\nkey left\nwait 0.5\nkey ctrl+z", {5, 6}, 0, {5, 6}, 0},
      {"z alone does not", "key shift+tab\nkey left\nwait 0.5\nkey z", {3, 6}, 1, {3, 6}, 0},
      {"r resets", "key shift+tab\nkey left\nwait 0.5\nkey r\nframes 2", {-1, -1}, 0, {5, 6}, 0},
      {"h opens the hint", "key h\nframes 2", {-1, -1}, 0, {5, 6}, 1},
      // A window holds the board's keys: the arrows move the focus, not the character.
      {"no slide under a window",
       "key shift+tab\nkey h\nframes 2\nkey left\nframes 2",
       {-1, -1},
       0,
       {5, 6},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder assets;
    BoardScenario board(assets, 101);
    board.Play(std::string("frames 2\n") + c.keys + "\nwait 0.5");
    EXPECT_EQ(SelectedCell(board), c.selected);
    EXPECT_EQ(board.Moves(), c.moves);
    EXPECT_NE(board.CharacterAt(c.movedTo), nullptr);
    int open = 0;
    for (PopupEntity* e : board.contexts().popup.GetEntities()) open += e->isDestroyed() ? 0 : 1;
    EXPECT_EQ(open, c.openWindows);
  }
}

}  // namespace
}  // namespace slidelab::scenario
