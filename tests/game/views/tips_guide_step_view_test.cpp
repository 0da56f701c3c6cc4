/*
 * Checks which step of the tips guide is visible after slides end on given cells. The fixture
 * hangs four steps under one root; a test fills matchesInTile, reports slide ends through
 * OnTileMoved and asks Shown for the result. The view is called directly, so no frames are run.
 */
#include "game/board/onboarding/tips_guide_step_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/views/view_test_world.h"

namespace slidelab {
namespace {

using viewtest::ViewWorld;

class TipsGuide : public ViewWorld {
 protected:
  TipsGuide() {
    engine::SceneObject* root = engine().CreateObject("Canvas-TipsGuide-Level1");
    guide_ = root->AddComponent<TipsGuideStepView>();
    for (int i = 0; i < 4; ++i) {
      guide_->steps.push_back(engine().CreateObject("Step" + std::to_string(i), root));
    }
  }

  // The index of the one step shown; -1 for none, -2 for more than one.
  int Shown() const {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(guide_->steps.size()); ++i) {
      if (!guide_->steps[static_cast<std::size_t>(i)]->activeSelf()) continue;
      // A second active step gives -2, and further ones keep it there.
      shown = shown == -1 ? i : -2;
    }
    return shown;
  }

  TipsGuideStepView* guide_ = nullptr;
};

TEST_F(TipsGuide, SlideEndingOnAListedCellShowsTheStepAfterIt) {
  // The list index picks the step: a match at index i shows step i + 1.
  guide_->matchesInTile = {{4, 5}, {4, 9}};
  struct Row {
    CellPair slideEnd;
    int shown;
  };
  const std::vector<Row> rows = {
      {{4, 5}, 1},
      {{4, 9}, 2},
      {{6, 5}, 2},  // not listed: nothing changes
      {{4, 5}, 1},  // back again
  };
  for (const Row& row : rows) {
    guide_->OnTileMoved(row.slideEnd);
    EXPECT_EQ(Shown(), row.shown) << row.slideEnd.x << "," << row.slideEnd.y;
  }
  EXPECT_EQ(Lines(engine::LogLevel::Info, "Tile Moved"),
            (std::vector<std::string>{"Tile Moved 4,5", "Tile Moved 4,9", "Tile Moved 6,5",
                                      "Tile Moved 4,5"}));
}

TEST_F(TipsGuide, LastListedEntryDecidesAndAStepBeyondTheLastHidesAll) {
  // (4, 5) stands at indices 0 and 2; the later one wins and shows step 3, the last of the four.
  guide_->matchesInTile = {{4, 5}, {1, 1}, {4, 5}};
  guide_->OnTileMoved({4, 5});
  EXPECT_EQ(Shown(), 3);
  guide_->NextStep();
  EXPECT_EQ(Shown(), -1);
}

}  // namespace
}  // namespace slidelab
