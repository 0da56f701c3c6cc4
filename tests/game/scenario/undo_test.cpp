// The board's undo button through the replay: what a move taken back restores, when undo is
// refused, and that undoing and redoing an optimal solution still ends in its win.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/views/player_view.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kUndo = "click Canvas/SafeArea/GameUiView/BtnUndo\n";
// 1-1: the O on (5,6) slides left to (3,6); then the one on (3,11) down wins.
constexpr CellPair kStart{5, 6};
constexpr CellPair kAfterMove{3, 6};

int Count(const nlohmann::ordered_json& events, const std::string& name) {
  return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// Where the character's object is drawn, in cells of its container.
Float2 DrawnCell(GameEntity& character) {
  auto* view = dynamic_cast<engine::Behaviour*>(character.view().value);
  if (!view) return {-1, -1};
  const engine::Vec3 p = view->gameObject().localPosition;
  return {p.x / 0.625f, p.y / 0.625f};
}

int GuideStep(BoardScenario& board) {
  auto* guide = board.game().engine().FindObjectOfType<TipsGuideStepView>(true);
  return guide ? guide->currentStep : -1;
}

std::string Script(const levels::Move& move) {
  return "swipe " + std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " " +
         std::string(levels::DirectionName(move.direction)) + "\n";
}

TEST(Undo, AMoveTakenBackRestoresTheBoardTheCountTheGuideAndTheHint) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play(
      "frames 2\nswipe 5 6 left\nwait 0.5\n"
      "click Canvas/SafeArea/GameUiView/BtnTips\nframes 2\n"
      "click PopupCanvas/PopupMain/PopupTipsBuy/Panel/BtnClose\nwait 0.5\n");
  ASSERT_EQ(board.Moves(), 1);
  ASSERT_EQ(GuideStep(board), 1);
  ASSERT_FALSE(board.game().Dump()["hint"].is_null());

  board.Play(std::string(kUndo) + "wait 0.5");
  GameEntity* character = board.CharacterAt(kStart);
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(board.CharacterAt(kAfterMove), nullptr);
  EXPECT_EQ(DrawnCell(*character).x, 5.0f);
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_EQ(board.Status(), BoardStatus::State::PLAYING);
  EXPECT_EQ(GuideStep(board), 0);
  const auto dump = board.game().Dump();
  EXPECT_TRUE(dump["hint"].is_null());
  EXPECT_EQ(Count(dump["events"], "undo"), 1);
  EXPECT_EQ(Count(dump["events"], "reset"), 0);
  EXPECT_TRUE(board.game().log().Contains(engine::LogLevel::Info, "vessa movingTrue"));

  // The same move again counts again and moves the guide on again.
  board.Play("swipe 5 6 left\nwait 0.5");
  EXPECT_EQ(board.Moves(), 1);
  EXPECT_EQ(GuideStep(board), 1);
}

TEST(Undo, GoesBackToTheLevelsStartAtMost) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play(std::string("frames 2\nswipe 3 11 left\nwait 0.5\nswipe 5 6 left\nwait 0.5\n") +
             kUndo + "frames 2\n" + kUndo + "frames 2\n" + kUndo + "frames 2\n" + kUndo +
             "wait 0.5");
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_NE(board.CharacterAt(kStart), nullptr);
  EXPECT_NE(board.CharacterAt({3, 11}), nullptr);
  EXPECT_EQ(Count(board.game().Dump()["events"], "undo"), 2);

  // A reset starts a new record: nothing to take back after it.
  board.Play(std::string("swipe 5 6 left\nwait 0.5\n") +
             "click Canvas/SafeArea/GameUiView/BtnReset\nframes 2\n" + kUndo + "wait 0.5");
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_NE(board.CharacterAt(kStart), nullptr);
  EXPECT_EQ(Count(board.game().Dump()["events"], "undo"), 2);
}

TEST(Undo, IsRefusedOnceTheLevelIsSolvedAndItsWindowIsUp) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play("frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nwait 1");
  ASSERT_EQ(board.Status(), BoardStatus::State::COMPLETED);
  board.Play(std::string(kUndo) + "wait 0.5");
  EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
  EXPECT_EQ(board.Moves(), 2);
  EXPECT_EQ(board.CharacterAt({3, 11}), nullptr);
  EXPECT_EQ(Count(board.game().Dump()["events"], "undo"), 0);
}

TEST(Undo, DuringASlideTakesThatSlideBackAndPlaysQuickerThanAMove) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  board.Play("frames 2\nswipe 5 6 left\nframes 3");
  GameEntity* character = board.CharacterAt(kAfterMove);
  ASSERT_NE(character, nullptr);
  const float midway = DrawnCell(*character).x;
  ASSERT_GT(midway, 3.0f);
  ASSERT_LT(midway, 5.0f);

  board.Play(std::string(kUndo) + "frames 1");
  EXPECT_EQ(character->tile().value, kStart);
  EXPECT_EQ(board.Moves(), 0);
  // Back from where it stood, in less time than a move takes.
  const int frames = static_cast<int>(PlayerView::kUndoSeconds * 60) + 2;
  ASSERT_LT(frames, static_cast<int>(PlayerView::kMoveSeconds * 60));
  board.Play("frames " + std::to_string(frames));
  EXPECT_EQ(DrawnCell(*character).x, 5.0f);

  // A move of the same length is still under way after that time.
  board.Play("swipe 5 6 left\nframes " + std::to_string(frames - 2));
  EXPECT_GT(DrawnCell(*character).x, 3.0f);
}

TEST(Undo, UndoingAndRedoingAnOptimalSolutionEndsInTheSameWin) {
  for (const int level : {101, 201, 305, 503, 704, 805}) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelFolder assets;
    BoardScenario board(assets, level);
    const auto model = LoadLevelBoard(board, level);
    ASSERT_TRUE(model.has_value());
    const levels::Solution solution = levels::Solve(*model);
    ASSERT_TRUE(solution.solvable);
    const std::vector<levels::Move>& moves = solution.moves;

    // Each move but the last taken back and made again at once, then all of them taken back
    // to the start, and the whole solution played.
    std::string script = "frames 2\n";
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
      script += Script(moves[i]) + kUndo + "frames 1\n" + Script(moves[i]);
    }
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) script += std::string(kUndo) + "frames 1\n";
    board.Play(script + "wait 0.5");
    ASSERT_EQ(board.Moves(), 0);
    ASSERT_EQ(board.Status(), BoardStatus::State::PLAYING);

    script.clear();
    for (const levels::Move& move : moves) script += Script(move);
    board.Play(script + "wait 1");
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
    EXPECT_EQ(board.Moves(), solution.length());
    const auto popups = board.game().Dump()["popups"];
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]["window"], "LEVEL_COMPLETE");
  }
}

}  // namespace
}  // namespace slidelab::scenario
