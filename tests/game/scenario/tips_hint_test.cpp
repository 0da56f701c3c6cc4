#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scenario.h"
#include "engine/ui.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kOpenTips = "click Canvas/SafeArea/GameUiView/BtnTips\nframes 2";
constexpr const char* kHintLabel = "PopupCanvas/PopupMain/PopupTipsBuy/Panel/TextHint";

// The text of the open tips window; "(no window)" without one.
std::string HintShown(BoardScenario& board) {
  engine::SceneObject* label = board.game().engine().FindByPath(kHintLabel);
  if (!label) return "(no window)";
  auto* text = label->GetComponent<engine::TextLabel>();
  return text ? text->text : "(no label)";
}

TEST(TipsHint, NamesTheNextMoveOfAnOptimalSolutionFromTheBoardAsItStands) {
  struct Case {
    const char* name;
    int level;
    const char* before;  // script lines played before the window opens
    const char* hint;
  };
  const std::vector<Case> cases = {
      {"1-1 fresh", 101, "",
       "Swipe the O at (5,6) left, to (3,6). 2 moves solve the level from here."},
      {"1-1 after the first optimal move", 101, "swipe 5 6 left\nwait 0.5",
       "Swipe the O at (3,11) down, to (3,7). That solves the level."},
      // A detour: the hint starts from where the O now stands.
      {"1-1 after a detour", 101, "swipe 5 6 right\nwait 0.5",
       "Swipe the O at (8,6) left, to (3,6). 2 moves solve the level from here."},
      {"2-1 fresh", 201, "",
       "Swipe the H at (8,3) up, to (8,14). 3 moves solve the level from here."},
      {"2-1 second move", 201, "swipe 8 3 up\nwait 0.5",
       "Swipe the H at (7,12) right, to (8,12). 2 moves solve the level from here."},
      // Three H and one N: the characters are matched to the solver's by kind and cell.
      {"8-5 fresh", 805, "",
       "Swipe the H at (3,3) up, to (3,7). 16 moves solve the level from here."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder assets;  // empty: the game's own levels
    BoardScenario board(assets, c.level);
    board.Play("frames 2\n" + std::string(c.before));
    board.Play(kOpenTips);
    EXPECT_EQ(HintShown(board), c.hint);
  }
}

TEST(TipsHint, SaysWhenTheLevelIsSolved) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play("frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nwait 0.5");
  ASSERT_EQ(board.Status(), BoardStatus::State::COMPLETED);
  board.Play(kOpenTips);
  EXPECT_EQ(HintShown(board), "The level is already solved.");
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
    // The game goes on: the window still closes.
    board.Play("click PopupCanvas/PopupMain/PopupTipsBuy/Panel/BtnClose\nwait 0.5");
    EXPECT_EQ(HintShown(board), "(no window)");
  }
}

}  // namespace
}  // namespace slidelab::scenario
