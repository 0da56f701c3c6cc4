// The house advertisement over the board, as a player meets it: shown by the board's reset
// button once the first ad has loaded, closed by its button, on screens of every shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "board_scenario.h"
#include "engine/ui.h"
#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

// Level 3-1 (no ad is kept from it): an O on row 5 of floor at (2, 5), its end cell far
// off at (8, 0), so that no move solves it.
void OneRowLevel(LevelFolder& folder) {
  folder.Write("Map/M3", Grid({{5, "1 1 1 1 1 1 1 1 1"}, {0, Row({{8, 1}})}}))
      .Write("Block/B3", Grid({}))
      .Write("Setup/301", Grid({{5, Row({{2, 4}})}, {0, Row({{8, -4}})}}))
      .Write("Default/Score", "301=3\n");
}

struct Size {
  int width;
  int height;
};

struct Screen {
  int width;
  int height;
  std::optional<engine::Rect> safeArea = {};
  // Turned (or resized) to this while the ad shows.
  std::optional<Size> then = {};
};

class HouseAd {
 public:
  explicit HouseAd(const Screen& screen) : board_(Folder(), 301, screen.width, screen.height) {
    if (screen.safeArea) board_.game().platform().SetSafeArea(*screen.safeArea);
    // The platform reports in the first frame and the ad loads a second later.
    board_.Play("frames 2\nwait 1.5\nclick Canvas/SafeArea/GameUiView/BtnReset\nframes 1");
    if (screen.then) {
      board_.Play("screen " + std::to_string(screen.then->width) + " " +
                  std::to_string(screen.then->height) + "\nframes 1");
    }
  }

  BoardScenario& board() { return board_; }
  bool Shown() { return board_.game().engine().FindByPath("HouseAd") != nullptr; }
  int PopupCount() { return static_cast<int>(board_.contexts().popup.count()); }
  // The close button's rectangle in screen pixels.
  engine::Rect CloseRect() {
    auto* object = board_.game().engine().FindByPath("HouseAd/BtnClose");
    if (!object) throw std::runtime_error("no close button");
    engine::Vec3 c[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

 private:
  LevelFolder& Folder() {
    OneRowLevel(folder_);
    return folder_;
  }

  LevelFolder folder_;
  BoardScenario board_;
};

TEST(HouseAd, ItsCloseButtonLiesInTheSafeAreaOnEveryScreenAndATapOnItCloses) {
  const Screen screens[] = {
      {390, 844},
      {1170, 2532},
      {1080, 1920},
      {844, 390},
      {768, 1024},
      {1280, 800},
      {320, 568},
      // A phone with a notch and a home bar, upright and turned.
      {1170, 2532, engine::Rect{0, 102, 1170, 2289}},
      {2532, 1170, engine::Rect{141, 63, 2250, 1107}},
      // A phone turned while the ad shows.
      {390, 844, {}, Size{844, 390}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) +
                 (s.safeArea ? " with cut-outs" : "") + (s.then ? " turned" : ""));
    HouseAd ad(s);
    ASSERT_TRUE(ad.Shown());
    const Size size = s.then.value_or(Size{s.width, s.height});
    const engine::Rect safe = s.safeArea.value_or(
        engine::Rect{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    const engine::Rect close = ad.CloseRect();
    EXPECT_GT(close.width, 0);
    EXPECT_GE(close.x, safe.x);
    EXPECT_GE(close.y, safe.y);
    EXPECT_LE(close.xMax(), safe.xMax());
    EXPECT_LE(close.yMax(), safe.yMax());
    // In the top-right corner, where a player looks for it, and a finger's size.
    EXPECT_GT(close.x, safe.center().x);
    EXPECT_GT(close.y, safe.center().y);
    EXPECT_GE(std::min(close.width, close.height), 48);
    EXPECT_LT(safe.xMax() - close.xMax(), close.width / 2);
    EXPECT_LT(safe.yMax() - close.yMax(), close.height / 2);

    const engine::Vec2 at = close.center();
    ad.board().Play(Touch("began", at.x, at.y) + Touch("ended", at.x, at.y) + "frames 1");
    EXPECT_FALSE(ad.Shown());
    EXPECT_TRUE(ad.board().Logged(engine::LogLevel::Info, "HandleAdClosed event received"));
  }
}

TEST(HouseAd, TheGameBelowGetsNoSwipeAndTheBackKeyClosesTheAdOnly) {
  HouseAd ad({1080, 1920});
  ASSERT_TRUE(ad.Shown());
  BoardScenario& board = ad.board();
  board.Play("swipe 2 5 right\nframes 2");
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_EQ(board.OnlyCharacter()->tile().value, (CellPair{2, 5}));

  board.Play("back\nframes 2");
  EXPECT_FALSE(ad.Shown());
  EXPECT_EQ(ad.PopupCount(), 0) << "no quit alert under the ad";
  EXPECT_TRUE(board.Logged(engine::LogLevel::Info, "HandleAdClosed event received"));

  // With the ad gone the board plays, and the back key asks about quitting again.
  board.Play("swipe 2 5 right\nframes 2");
  EXPECT_EQ(board.Moves(), 1);
  board.Play("back\nframes 1");
  EXPECT_EQ(ad.PopupCount(), 1);
}

}  // namespace
}  // namespace slidelab::scenario
