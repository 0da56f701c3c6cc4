#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "engine/ui.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/views/hint_mark_view.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kOpenTips = "click Canvas/SafeArea/GameUiView/BtnTips\nframes 2";
constexpr const char* kCloseTips =
    "click PopupCanvas/PopupMain/PopupTipsBuy/Panel/BtnClose\nwait 0.5";
constexpr const char* kOpenAndCloseTips =
    "click Canvas/SafeArea/GameUiView/BtnTips\nframes 2\n"
    "click PopupCanvas/PopupMain/PopupTipsBuy/Panel/BtnClose\nwait 0.5";
constexpr const char* kHintLabel = "PopupCanvas/PopupMain/PopupTipsBuy/Panel/TextHint";

// The text of the open tips window; "(no window)" without one.
std::string HintShown(BoardScenario& board) {
  engine::SceneObject* label = board.game().engine().FindByPath(kHintLabel);
  if (!label) return "(no window)";
  auto* text = label->GetComponent<engine::TextLabel>();
  return text ? text->text : "(no label)";
}

// The hint's marks on the screen.
int MarksShown(BoardScenario& board) {
  return static_cast<int>(board.game().engine().FindObjectsOfType<HintMarkView>().size());
}

TEST(TipsHint, MarksTheNextMoveOfAnOptimalSolutionFromTheBoardAsItStands) {
  struct Case {
    const char* name;
    int level;
    const char* before;  // script lines played before the window opens
    const char* hint;
    const char* mark;  // the dump's view of the mark once the window is closed
  };
  const std::vector<Case> cases = {
      {"1-1 fresh", 101, "", "Slide the marked O left. 2 moves solve it from here.",
       R"({"character":"PlayerO","cell":[5,6],"to":[3,6],"direction":"left"})"},
      {"1-1 after the first optimal move", 101, "swipe 5 6 left\nwait 0.5",
       "Slide the marked O down. That solves it.",
       R"({"character":"PlayerO","cell":[3,11],"to":[3,7],"direction":"down"})"},
      // A detour: the hint starts from where the O now stands.
      {"1-1 after a detour", 101, "swipe 5 6 right\nwait 0.5",
       "Slide the marked O left. 2 moves solve it from here.",
       R"({"character":"PlayerO","cell":[8,6],"to":[3,6],"direction":"left"})"},
      {"2-1 fresh", 201, "", "Slide the marked H up. 3 moves solve it from here.",
       R"({"character":"PlayerH","cell":[8,3],"to":[8,14],"direction":"up"})"},
      {"2-1 second move", 201, "swipe 8 3 up\nwait 0.5",
       "Slide the marked H right. 2 moves solve it from here.",
       R"({"character":"PlayerH","cell":[7,12],"to":[8,12],"direction":"right"})"},
      // Three H and one N: the characters are matched to the solver's by kind and cell.
      {"8-5 fresh", 805, "", "Slide the marked H up. 16 moves solve it from here.",
       R"({"character":"PlayerH","cell":[3,3],"to":[3,7],"direction":"up"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder assets;  // empty: the game's own levels
    BoardScenario board(assets, c.level);
    board.Play("frames 2\n" + std::string(c.before));
    board.Play(kOpenTips);
    EXPECT_EQ(HintShown(board), c.hint);
    board.Play(kCloseTips);
    EXPECT_EQ(HintShown(board), "(no window)");
    EXPECT_EQ(board.game().Dump()["hint"].dump(), c.mark);
  }
}

TEST(TipsHint, TheMarkStaysUntilTheNextMoveAResetOrAnotherLevel) {
  struct Case {
    const char* name;
    std::function<void(BoardScenario&)> after;
    bool stays;
  };
  auto play = [](const char* script) {
    return [script](BoardScenario& board) { board.Play(script); };
  };
  const std::vector<Case> cases = {
      {"a while", play("wait 5"), true},
      {"a press on the marked character", play("tap 5 6\nwait 0.5"), true},
      // Asked again, the hint shows one mark, not two.
      {"the hint asked again", play(kOpenAndCloseTips), true},
      {"the marked move", play("swipe 5 6 left\nwait 0.5"), false},
      {"another character's move", play("swipe 3 11 down\nwait 0.5"), false},
      {"a reset", play("click Canvas/SafeArea/GameUiView/BtnReset\nframes 2"), false},
      {"the next level",
       [](BoardScenario& board) {
         GameContextsExtension::PlayNextLevel(board.contexts().game, board.game().engine().log());
         board.Play("frames 2");
       },
       false},
      {"the way back to the menu",
       play("click Canvas/SafeArea/GameUiView/BtnPause\nframes 20\n"
            "click PopupCanvas/PopupMain/PopupPause/Panel/BtnMenu\nframes 5"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder assets;
    BoardScenario board(assets, 101);
    board.Play(std::string("frames 2\n") + kOpenAndCloseTips);
    ASSERT_FALSE(board.game().Dump()["hint"].is_null());
    c.after(board);
    EXPECT_EQ(MarksShown(board), c.stays ? 1 : 0);
    EXPECT_EQ(!board.game().Dump()["hint"].is_null(), c.stays);
  }
}

TEST(TipsHint, SaysWhenTheLevelIsSolved) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play("frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nwait 0.5");
  ASSERT_EQ(board.Status(), BoardStatus::State::COMPLETED);
  board.Play(kOpenTips);
  EXPECT_EQ(HintShown(board), "The level is already solved.");
  EXPECT_TRUE(board.game().Dump()["hint"].is_null());
}

// One row of floor; a solid block at (4, 5) keeps the O on its left from its end cell.
void StuckLevel(LevelFolder& folder) {
  folder.Write("Map/M1", Grid({{5, "1 1 1 1 1 1 1 1 1"}}))
      .Write("Block/B1", Grid({{5, Row({{4, 9}})}}))
      .Write("Setup/101", Grid({{5, Row({{1, 4}, {7, -4}})}}))
      .Write("Default/Score", "101=3\n");
}

TEST(TipsHint, SaysWhenTheLevelCannotBeSolvedFromHere) {
  LevelFolder folder;
  StuckLevel(folder);
  BoardScenario board(folder, 101);
  board.Play(std::string("frames 2\n") + kOpenTips);
  EXPECT_EQ(HintShown(board), "The level cannot be solved from here. Reset it to try again.");
  EXPECT_TRUE(board.game().Dump()["hint"].is_null());
}

TEST(TipsHint, AFaultIsExplainedInTheWindowAndLogged) {
  struct Case {
    const char* name;
    std::string setup;
    const char* shown;
    const char* logged;
  };
  std::string nine;  // nine O characters on row 5, one more than the solver takes
  for (int x = 0; x < 9; ++x) nine += std::string(x ? " " : "") + "4";
  const std::vector<Case> cases = {
      {"unreadable Setup file", "0 0 x\n", "No hint for this level: its files could not be read.",
       "; no hint for level 1-1"},
      {"too many characters", Grid({{5, nine}, {6, Row({{0, -4}})}}),
       "No hint for this level: 9 characters, at most 8 are supported.",
       "Level 1-1: 9 characters, at most 8 are supported; no hint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder folder;
    folder.Write("Map/M1", Grid({{5, "1 1 1 1 1 1 1 1 1"}, {6, "1 1 1 1 1 1 1 1 1"}}))
        .Write("Block/B1", Grid({}))
        .Write("Setup/101", c.setup)
        .Write("Default/Score", "101=3\n");
    BoardScenario board(folder, 101);
    board.Play(std::string("frames 2\n") + kOpenTips);
    EXPECT_EQ(HintShown(board), c.shown);
    EXPECT_TRUE(board.Logged(engine::LogLevel::Error, c.logged));
    // The game goes on: the window still closes, and nothing is marked.
    board.Play(kCloseTips);
    EXPECT_EQ(HintShown(board), "(no window)");
    EXPECT_TRUE(board.game().Dump()["hint"].is_null());
  }
}

}  // namespace
}  // namespace slidelab::scenario
