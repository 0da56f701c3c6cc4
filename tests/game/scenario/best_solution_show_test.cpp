// The result windows' "Show the best": the level's optimal solution played on its board
// through the replay, and what it must leave as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kWin = "frames 2\nswipe 5 6 left\nswipe 3 11 down\nwait 1\n";

struct Window {
  const char* name;
  // The target of 1-1 for the test; 2 moves win it.
  const char* score;
  const char* button;
  const char* kind;
};
const Window kWindows[] = {
    {"level complete", "101=2\n", "PopupCanvas/PopupMain/PopupResult/Panel/BtnShowBest",
     "LEVEL_COMPLETE"},
    {"best move", "101=1\n", "PopupCanvas/PopupMain/PopupBestMove/Panel/BtnShowBest", "BEST_MOVE"},
};

std::vector<levels::Move> Optimal(BoardScenario& board, int level) {
  const auto model = LoadLevelBoard(board, level);
  if (!model) return {};
  return levels::Solve(*model).moves;
}

std::string Mark(const levels::Move& move) {
  nlohmann::ordered_json mark;
  mark["character"] = "PlayerO";
  mark["cell"] = {move.from.x, move.from.y};
  mark["to"] = {move.to.x, move.to.y};
  mark["direction"] = std::string(levels::DirectionName(move.direction));
  return mark.dump();
}

int Count(const nlohmann::ordered_json& events, const std::string& name) {
  return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The open windows' kinds.
std::vector<std::string> Windows(BoardScenario& board) {
  std::vector<std::string> kinds;
  const auto dump = board.game().Dump();
  for (const auto& popup : dump["popups"]) {
    if (!popup["destroyed"].get<bool>()) kinds.push_back(popup["window"]);
  }
  return kinds;
}

// Presses the window's button and runs until the show has marked its first move (the
// level-complete window slides out first, the best-move window goes at once).
void StartShow(BoardScenario& board, const char* button) {
  board.Play(std::string("click ") + button);
  for (int frame = 0; frame < 60 && board.game().Dump()["hint"].is_null(); ++frame) {
    board.Play("frames 1");
  }
}

TEST(BestSolutionShow, PlaysOneMoveEveryPointSixSecondsThenOpensTheWindowAgain) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    LevelFolder assets;
    assets.Write("Default/Score", w.score);
    BoardScenario board(assets, 101);
    board.Play(kWin);
    ASSERT_EQ(Windows(board), std::vector<std::string>{w.kind});
    const std::string saved = board.Pref("pref_game_save");
    const ScoreComponent score = board.contexts().gameScore.score();
    const std::vector<levels::Move> moves = Optimal(board, 101);
    ASSERT_EQ(moves.size(), 2u);

    // Laid out again from the level's start, the first move marked, halfway to its turn.
    StartShow(board, w.button);
    board.Play("wait 0.3");
    EXPECT_TRUE(Windows(board).empty());
    EXPECT_NE(board.CharacterAt({5, 6}), nullptr);
    EXPECT_NE(board.CharacterAt({3, 11}), nullptr);
    for (std::size_t i = 0; i < moves.size(); ++i) {
      SCOPED_TRACE("move " + std::to_string(i));
      EXPECT_EQ(board.game().Dump()["hint"].dump(), Mark(moves[i]));
      EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
      board.Play("wait 0.6");
      EXPECT_NE(board.CharacterAt({moves[i].to.x, moves[i].to.y}), nullptr);
      EXPECT_EQ(board.Moves(), static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(board.game().Dump()["hint"].is_null());
    EXPECT_TRUE(Windows(board).empty());

    board.Play("wait 0.6");
    EXPECT_EQ(Windows(board), std::vector<std::string>{w.kind});
    EXPECT_EQ(board.Moves(), score.currentMove);
    EXPECT_EQ(board.contexts().gameScore.score().bestMove, score.bestMove);
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
    EXPECT_EQ(board.Pref("pref_game_save"), saved);
    const auto events = board.game().Dump()["events"];
    EXPECT_EQ(Count(events, "score"), 1);
    EXPECT_EQ(Count(events, "reset"), 0);
  }
}

TEST(BestSolutionShow, ATapOrTheBackKeyStopsItAndBringsTheWindowBack) {
  for (const char* stop : {"tap 4 4", "back"}) {
    SCOPED_TRACE(stop);
    LevelFolder assets;
    BoardScenario board(assets, 101);
    board.Play(kWin);
    const std::string saved = board.Pref("pref_game_save");
    StartShow(board, kWindows[0].button);
    board.Play("wait 0.9");
    ASSERT_NE(board.CharacterAt({3, 6}), nullptr);
    ASSERT_EQ(board.Moves(), 1);

    board.Play(std::string(stop) + "\nwait 2");
    EXPECT_EQ(Windows(board), std::vector<std::string>{"LEVEL_COMPLETE"});
    EXPECT_TRUE(board.game().Dump()["hint"].is_null());
    // No move after the stop, and the player's own count again.
    EXPECT_NE(board.CharacterAt({3, 11}), nullptr);
    EXPECT_EQ(board.Moves(), 2);
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED);
    EXPECT_EQ(board.Pref("pref_game_save"), saved);
    EXPECT_EQ(Count(board.game().Dump()["events"], "score"), 1);

    // The window it brings back still leads on.
    board.Play("click PopupCanvas/PopupMain/PopupResult/Panel/BtnContinue\nwait 1");
    EXPECT_EQ(board.contexts().game.level().value, GameLevel::LEVEL_1_2);
  }
}

}  // namespace
}  // namespace slidelab::scenario
