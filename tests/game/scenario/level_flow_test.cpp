/*
 * Plays small board levels through scripts of swipes, clicks and frame counts, and checks what a
 * win, a miss, a retry, a reset and the step to the next level leave behind. The level files go
 * into a LevelFolder first, because the BoardScenario is built from that folder and a level
 * number. Play then runs a script, and the expectations read status, move count, open popups,
 * played sounds and the saved progress from the running game. The target in Default/Score decides
 * which popup a win opens, so one winning swipe can serve both outcomes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board_scenario.h"
#include "engine/ui.h"

namespace slidelab::scenario {
namespace {

// Path prefixes of the two result popups; a button name is appended to form the argument of a
// click line, so the trailing slash is needed.
constexpr const char* kResult = "PopupCanvas/PopupMain/PopupResult/Panel/";
constexpr const char* kBestMove = "PopupCanvas/PopupMain/PopupBestMove/Panel/";

// Row 5 of floor; level 101 has an O at (2, 5) and its end cell at (8, 5), level 102 the
// reverse. One move solves either.
void OneRowLevels(LevelFolder& folder, const std::string& scores) {
  // Nine cells cover columns 0 to 8, so a piece sliding right comes to rest at 8 and one sliding
  // left at 0.
  const std::string row = "1 1 1 1 1 1 1 1 1";
  folder.Write("Map/M1", Grid({{5, row}}))
      .Write("Block/B1", Grid({}))
      .Write("Setup/101", Grid({{5, Row({{2, 4}, {8, -4}})}}))
      .Write("Setup/102", Grid({{5, Row({{6, 4}, {0, -4}})}}))
      .Write("Default/Score", scores);
}

std::vector<std::string> Windows(BoardScenario& board) {
  std::vector<std::string> out;
  const auto dump = board.game().Dump();
  for (const auto& popup : dump["popups"]) {
    // The dump still lists popups that are already destroyed, so they are filtered out here;
    // otherwise a closed window would count as open.
    if (!popup["destroyed"].get<bool>()) out.push_back(popup["window"].get<std::string>());
  }
  return out;
}

TEST(BoardWin, WithinTheTargetOpensLevelCompleteAboveItBestMove) {
  struct Case {
    const char* scores;
    const char* window;
    const char* sound;
  };
  // The swipe solves the level in one move. A target of 1 is met and gives LEVEL_COMPLETE, while a
  // target of 0 is exceeded and gives BEST_MOVE.
  for (const Case& c : {Case{"101=1\n", "LEVEL_COMPLETE", "popup-result-success-sfx"},
                        Case{"101=0\n", "BEST_MOVE", "popup-result-retry-sfx"}}) {
    SCOPED_TRACE(c.scores);
    LevelFolder folder;
    OneRowLevels(folder, c.scores);
    BoardScenario board(folder, 101);
    board.Play("frames 2\nswipe 2 5 right\nframes 1");
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
    EXPECT_EQ(Windows(board), std::vector<std::string>{c.window});
    const auto& sounds = board.game().platform().playedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), c.sound), 1);
    EXPECT_TRUE(board.Logged(engine::LogLevel::Info, "Yeah, You have complete this level"));

    // Solved: touches neither move nor count nor open a second window.
    board.Play("swipe 8 5 left\nframes 1");
    // Had the touch been accepted, the piece would have slid back along the row to (0, 5) and the
    // count would be 2.
    EXPECT_EQ(board.OnlyCharacter()->tile().value, (CellPair{8, 5}));
    EXPECT_EQ(board.Moves(), 1);
    EXPECT_EQ(Windows(board).size(), 1u);
  }
}

TEST(BoardWin, PassingOverTheEndCellDoesNotSolve) {
  LevelFolder folder;
  // The end cell lies in the middle of the row at (5, 5). The swipe from (2, 5) crosses it and
  // stops at (8, 5), so the level must stay in play.
  folder.Write("Map/M1", Grid({{5, "1 1 1 1 1 1 1 1 1"}}))
      .Write("Block/B1", Grid({}))
      .Write("Setup/101", Grid({{5, Row({{2, 4}, {5, -4}})}}))
      .Write("Default/Score", "101=3\n");
  BoardScenario board(folder, 101);
  board.Play("frames 2\nswipe 2 5 right\nframes 1");
  EXPECT_EQ(board.Status(), BoardStatus::State::PLAYING);
  EXPECT_TRUE(Windows(board).empty());
}

TEST(BoardWin, TouchesAreIgnoredWhileAWindowIsOpen) {
  LevelFolder folder;
  OneRowLevels(folder, "101=1\n");
  BoardScenario board(folder, 101);
  // The swipe is the one that would solve level 101, so an unchanged position and a count of 0
  // show that the open window held it back.
  board.Play(
      "frames 2\nclick Canvas/SafeArea/GameUiView/BtnTips\nframes 2\nswipe 2 5 right\nframes 1");
  EXPECT_EQ(Windows(board), std::vector<std::string>{"BUY_TIPS"});
  EXPECT_EQ(board.OnlyCharacter()->tile().value, (CellPair{2, 5}));
  EXPECT_EQ(board.Moves(), 0);
}

TEST(BoardLevelFlow, SavedProgressAfterWinsAndReplaysIsExact) {
  LevelFolder folder;
  OneRowLevels(folder, "101=1\n102=1\n");
  BoardScenario board(folder, 101);
  board.Play("frames 2\nswipe 2 5 right\nframes 1");
  // The saved text is compared whole, so the order of the fields and of the entries matters as
  // well as their values.
  EXPECT_EQ(board.Pref("pref_game_save"),
            R"({"value":[{"move":1,"level":101,"isBestMoved":true}]})");

  // Try again: the window slides out, then the level restarts.
  board.Play(std::string("click ") + kResult + "BtnTryAgain\nwait 0.5");
  EXPECT_EQ(board.OnlyCharacter()->tile().value, (CellPair{2, 5}));
  EXPECT_EQ(board.Moves(), 0);
  // Over the target this time: the record keeps its lower count and its state.
  board.Play("swipe 2 5 left\nframes 1\nswipe 0 5 right\nframes 1");
  // The piece went from 2 to 0 and then from 0 to 8, which makes two moves against a target of 1.
  EXPECT_EQ(Windows(board), std::vector<std::string>{"BEST_MOVE"});
  EXPECT_EQ(board.Pref("pref_game_save"),
            R"({"value":[{"move":1,"level":101,"isBestMoved":true}]})");

  // The best-move window's close goes on to the next level at once.
  board.Play(std::string("click ") + kBestMove + "BtnClose\nframes 2");
  EXPECT_EQ(ToInt(board.contexts().game.level().value), 102);
  // From 6 the piece slides to 8, then back to 0: two moves over a target of 1. Level 102
  // therefore gets its own entry after that of 101, with isBestMoved false.
  board.Play("swipe 6 5 right\nframes 1\nswipe 8 5 left\nframes 1");
  EXPECT_EQ(board.Pref("pref_game_save"), R"({"value":[{"move":1,"level":101,"isBestMoved":true},)"
                                          R"({"move":2,"level":102,"isBestMoved":false}]})");

  // Retry, and solve within the target: the count drops and the target is met.
  board.Play(std::string("click ") + kBestMove + "BtnRetry\nframes 2\nswipe 6 5 left\nframes 1");
  EXPECT_EQ(board.Pref("pref_game_save"), R"({"value":[{"move":1,"level":101,"isBestMoved":true},)"
                                          R"({"move":1,"level":102,"isBestMoved":true}]})");
}

TEST(BoardLevelFlow, NextLevelFollowsTheNumbersAndWrapsAround) {
  struct Case {
    int level;
    int next;
  };
  // Level numbers are chapter times 100 plus a position. After 105 comes 201, not 106, and after
  // 805 the count starts over at 101.
  for (const Case& c : {Case{105, 201}, Case{805, 101}}) {
    SCOPED_TRACE(c.level);
    LevelFolder folder;
    // Integer division gives the chapter that names the map and block files: 105 gives M1 and B1,
    // 805 gives M8 and B8.
    const std::string chapter = std::to_string(c.level / 100);
    folder.Write("Map/M" + chapter, Grid({{5, "1 1 1 1 1 1 1 1 1"}}))
        .Write("Block/B" + chapter, Grid({}))
        .Write("Setup/" + std::to_string(c.level), Grid({{5, Row({{2, 4}, {8, -4}})}}))
        .Write("Default/Score", std::to_string(c.level) + "=1\n");
    BoardScenario board(folder, c.level);
    board.Play("frames 2\nswipe 2 5 right\nframes 1");
    board.Play(std::string("click ") + kResult + "BtnContinue\nwait 0.5");
    EXPECT_EQ(ToInt(board.contexts().game.level().value), c.next);
    EXPECT_EQ(board.Status(), BoardStatus::State::STARTED);
    EXPECT_TRUE(Windows(board).empty());
  }
}

TEST(BoardLevelFlow, ResetPutsTheCharactersBackAtOnce) {
  LevelFolder folder;
  OneRowLevels(folder, "101=3\n");
  BoardScenario board(folder, 101);
  board.Play("frames 2\nswipe 2 5 left\nwait 0.5");
  EXPECT_EQ(board.Moves(), 1);
  // Counts afresh at each call, so the same lambda gives the number before and after the reset.
  auto slides = [&board] {
    const auto& sounds = board.game().platform().playedSounds();
    return std::count(sounds.begin(), sounds.end(), "sliding-sfx");
  };
  // Taken after the swipe has finished, so the slide of that move is already in the baseline.
  const auto slidesBefore = slides();
  board.Play("click Canvas/SafeArea/GameUiView/BtnReset\nframes 2");
  GameEntity* o = board.OnlyCharacter();
  EXPECT_EQ(o->tile().value, (CellPair{2, 5}));
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_EQ(board.contexts().gameScore.score().bestMove, 3);
  // Placed without a slide and without the sliding sound.
  auto* view = board.game().engine().FindByPath("Views/Board/Players/PlayerO");
  ASSERT_NE(view, nullptr);
  // Tile (2, 5) at 0.625 units per cell: 2 * 0.625 = 1.25 and 5 * 0.625 = 3.125.
  EXPECT_EQ(view->localPosition, (engine::Vec3{1.25f, 3.125f, 0}));
  EXPECT_EQ(slides(), slidesBefore);
}

}  // namespace
}  // namespace slidelab::scenario
