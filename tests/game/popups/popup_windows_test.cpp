/*
 * Drives the result and best-move pop-ups through simulated frames and checks what their buttons
 * do to the board, when the ad is asked for and when the window goes. A test requests a window,
 * lets it slide in, clicks, and compares the board with a snapshot taken inside the ad call. The
 * result window acts after its slide-out, the best-move window within the click itself. A separate
 * table checks the rounding and limits of the standing line.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/contexts/popup_contexts_extension.h"
#include "game/popups/popup_test_world.h"
#include "game/popups/result_stats.h"

namespace slidelab {
namespace {

using popuptest::PopupWorld;
using popuptest::Window;

// What the game looked like when the window asked for an ad.
struct AtAd {
  std::optional<GameLevel> level;  // none without a board
  bool reset = false;
  bool windowFlagged = false;
};

class ResultWindows : public PopupWorld {
 protected:
  ResultWindows() {
    RegisterWindow<PopupGameResult>("Popups/PopupResult", true);
    RegisterWindow<PopupBestMove>("Popups/PopupBestMove", true);
  }

  // Opens the window and lets it slide in.
  engine::SceneObject& Open(Window window) {
    // Must be set before an ad can be asked for, because the ad callback reads it. One frame
    // builds the window object, and 0.35 s covers the slide-in.
    popup_ = &Request(window);
    RunFrames(1);
    RunSeconds(0.35f);
    return *WindowOf(*popup_);
  }

  void RecordAds() {
    // The snapshot is taken inside the ad call, since values read after the click could not show
    // whether the board changed before or after the ad.
    ads_->onShow = [this] {
      GameEntity* board = contexts().game.boardEntity();
      atAd_.push_back({board ? std::optional(board->level().value) : std::nullopt,
                       board && board->isReset(), popup_->isDestroyed()});
    };
  }

  PopupEntity* popup_ = nullptr;
  std::vector<AtAd> atAd_;
};

TEST_F(ResultWindows, ResultWindowGoesOnOrRestartsOnlyOnceItHasSlidOut) {
  struct Row {
    const char* button;
    GameLevel level;
    bool reset;
  };
  const std::vector<Row> rows = {
      {"BtnClose", GameLevel::LEVEL_2_1, false},  // the close button goes on, too
      {"BtnContinue", GameLevel::LEVEL_2_1, false},
      {"BtnTryAgain", GameLevel::LEVEL_1_5, true},
  };
  GameEntity& board = Board(GameLevel::LEVEL_1_5);
  RecordAds();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    // The rows share one board, so what the row before did to it is undone here; after the first
    // row it stands at 2-1.
    board.ReplaceLevel(GameLevel::LEVEL_1_5).isReset(false);
    atAd_.clear();
    engine::SceneObject& window = Open(Window::LEVEL_COMPLETE);
    Click(window, row.button);
    // Mid-slide, 0.15 s after the click, the board must be unchanged. The later 0.2 s brings the
    // total to 0.35 s, and one more frame leaves room for the window object to be removed.
    RunSeconds(0.15f);
    EXPECT_EQ(board.level().value, GameLevel::LEVEL_1_5);
    EXPECT_FALSE(board.isReset());
    RunSeconds(0.2f);
    RunFrames(1);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(board.level().value, row.level);
    EXPECT_EQ(board.isReset(), row.reset);
    // The ad is offered after the level change.
    ASSERT_EQ(atAd_.size(), 1u);
    EXPECT_EQ(atAd_[0].level, row.level);
    EXPECT_EQ(atAd_[0].reset, row.reset);
  }
}

TEST_F(ResultWindows, ResultWindowPlaysTheChemicalOfTheDrawnNumber) {
  const std::array<const char*, 5> states = {"UiAnimationElementC", "UiAnimationElementH",
                                             "UiAnimationElementN", "UiAnimationElementO",
                                             "UiAnimationElementS"};
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // A twin generator with the same seed predicts the draw, which indexes the five states. The
    // engine is seeded after the frame that builds the window, so the draw in the next frame is
    // the first from that seed.
    engine::Random probe(seed);
    const int drawn = probe.Range(0, 5);
    PopupEntity& popup = Request(Window::LEVEL_COMPLETE);
    RunFrames(1);
    engine().random().Seed(seed);
    RunFrames(1);  // the window's first frame
    const auto* animator = WindowOf(popup)->FindChild("Chemical")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->playedStates(), std::vector<std::string>{states[drawn]}) << seed;
  }
}

TEST_F(ResultWindows, ClearingAllWindowsRunsTheResultWindowsOwnDestroy) {
  GameEntity& board = Board(GameLevel::LEVEL_1_5);
  RecordAds();
  Open(Window::LEVEL_COMPLETE);
  // No button is pressed: the clear alone must move the board from 1-5 to 2-1 and ask for one ad.
  PopupContextsExtension::Clear(contexts().popup);
  RunFrames(1);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(board.level().value, GameLevel::LEVEL_2_1);
  EXPECT_EQ(atAd_.size(), 1u);
}

TEST_F(ResultWindows, BestMoveWindowActsAtThePressAndLeavesWithoutASlide) {
  struct Row {
    const char* button;
    bool withBoard;
    AtAd atAd;
  };
  const std::vector<Row> rows = {
      // Retry only flags the board for a rebuild; the window is flagged after the ad.
      {"BtnRetry", true, {GameLevel::LEVEL_1_5, true, false}},
      {"BtnClose", true, {GameLevel::LEVEL_2_1, false, false}},
      // Away from the board the level is left alone; the ad is still offered.
      {"BtnRetry", false, {std::nullopt, false, false}},
      {"BtnClose", false, {std::nullopt, false, false}},
  };
  RecordAds();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.button << (row.withBoard ? " on the board" : ""));
    GameEntity* board = row.withBoard ? &Board(GameLevel::LEVEL_1_5) : nullptr;
    atAd_.clear();
    engine::SceneObject& window = Open(Window::BEST_MOVE);
    Click(window, row.button);
    EXPECT_TRUE(popup_->isDestroyed());
    // The slide-in ended during Open, so a tween counted here would come from the click.
    EXPECT_EQ(engine().tweens().activeCount(), 0);  // no slide-out
    ASSERT_EQ(atAd_.size(), 1u);
    EXPECT_EQ(atAd_[0].level, row.atAd.level);
    EXPECT_EQ(atAd_[0].reset, row.atAd.reset);
    EXPECT_EQ(atAd_[0].windowFlagged, row.atAd.windowFlagged);
    RunFrames(1);
    EXPECT_EQ(WindowCount(), 0);
    // Removed so that the later rows without a board really find none.
    if (board) board->Destroy();
  }
}

}  // namespace
}  // namespace slidelab

namespace slidelab {
namespace {

TEST(StandingLine, FillsThePhraseWithTheBestAndTheShareThatNeededMore) {
  struct Case {
    int moves;
    std::int64_t players, more;
    const char* line;
  };
  // The share is more / players, rounded to the nearest whole: 1 of 3 gives 33, 2 of 3 gives 67. 5
  // of 2 would be 250 and is held at 100; no players gives 0.
  const Case cases[] = {
      {9, 4, 2, "9 moves: 50 % of players needed more"},
      {7, 3, 1, "7 moves: 33 % of players needed more"},
      {7, 3, 2, "7 moves: 67 % of players needed more"},
      {3, 1, 0, "3 moves: 0 % of players needed more"},
      // A server's figures that do not add up stay within 0 and 100 per cent.
      {3, 2, 5, "3 moves: 100 % of players needed more"},
      {3, 0, 0, "3 moves: 0 % of players needed more"},
  };
  for (const Case& c : cases) {
    engine::LeaderboardStanding standing;
    standing.moves = c.moves;
    standing.players = c.players;
    standing.playersMore = c.more;
    EXPECT_EQ(StandingLine("{0} moves: {1} % of players needed more", standing), c.line);
  }
}

}  // namespace
}  // namespace slidelab
