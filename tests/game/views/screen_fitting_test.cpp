#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/views/board_screen_alignment_system.h"
#include "game/board/views/overlay_view.h"
#include "game/board/views/screen_size_change_system.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/views/entity_link.h"
#include "game/views/view_test_world.h"

namespace slidelab {
namespace {

using viewtest::ViewWorld;

// The fitting target, a tips guide with its canvas scaler, an overlay with a sprite two
// units high, a camera showing 10 units of height, and the schedule's fitting part.
class ScreenFitting : public ViewWorld {
 protected:
  ScreenFitting() {
    AddCamera(5);
    target_ = engine().CreateObject("Fit");
    target_->AddComponent<ScreenSizeChangeView>();
    guide_ = engine().CreateObject("Canvas-TipsGuide");
    guide_->AddComponent<engine::Canvas>();
    scaler_ = guide_->AddComponent<engine::CanvasScaler>();
    guide_->AddComponent<TipsGuideStepView>();
    engine::SceneObject* bottom = engine().CreateObject("Bottom");
    bottom->localPosition = {0, 2, 0};
    overlay_ = engine().CreateObject("Gradient", bottom);
    overlay_->localPosition = {0.3f, 7, -3};
    engine().resources().RegisterSprite("gradient", engine::Sprite{"gradient", 100, 200, 100});
    overlay_->AddComponent<engine::SpriteRenderer>()->sprite =
        *engine().resources().LoadSprite("gradient");
    overlay_->AddComponent<OverlayView>();
    AddSchedule([](ecs::Feature& s, Contexts& c, engine::Engine& e) {
      s.Add<BoardScreenAlignmentSystem>(c, e);
      s.Add<ScreenSizeChangeSystem>(c, e);
      s.Add<GameEventSystems>(c);
      s.Add<GameCleanupSystems>(c);
    });
  }

  // The watcher notices in one frame, the fitting follows in the next.
  void ShowScreen(int width, int height) {
    platform_.SetScreenSize(width, height);
    RunFrames(2);
  }

  engine::SceneObject* target_ = nullptr;
  engine::SceneObject* guide_ = nullptr;
  engine::CanvasScaler* scaler_ = nullptr;
  engine::SceneObject* overlay_ = nullptr;
};

TEST_F(ScreenFitting, ScaleAndGuideResolutionFollowEveryScreenChange) {
  struct Row {
    int width, height;
    float scale;
    Float2 guide;
  };
  // In this order, so that each value is also left again.
  const std::vector<Row> rows = {
      {1080, 1920, 1.0f, {800, 600}},   // exactly 9:16
      {1080, 2400, 0.8f, {800, 600}},   // 0.45
      {1536, 2048, 1.0f, {1024, 768}},  // a tablet, height over width 1.33
      {1000, 1500, 1.0f, {1024, 768}},  // height over width exactly 1.5
      {1080, 2400, 0.8f, {800, 600}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    ShowScreen(row.width, row.height);
    EXPECT_FLOAT_EQ(target_->localScale.x, row.scale);
    EXPECT_FLOAT_EQ(target_->localScale.y, row.scale);
    EXPECT_EQ(target_->localScale.z, 1.0f);
    EXPECT_EQ(scaler_->referenceResolution, row.guide);
    // Each notice is gone once fitted.
    EXPECT_EQ(contexts().game.count(), 0);
  }
}

// A scene's first frame is drawn fitted: its notice is made as the schedule starts, before
// the fitting runs in that frame. Later changes follow a frame after the watcher sees them.
TEST_F(ScreenFitting, TheFirstFrameIsFittedAlready) {
  platform_.SetScreenSize(1080, 2400);
  RunFrames(1);
  EXPECT_FLOAT_EQ(target_->localScale.x, 0.8f);
  EXPECT_EQ(scaler_->referenceResolution, (Float2{800, 600}));
  EXPECT_FLOAT_EQ(overlay_->position().y, -4.0f);
  EXPECT_EQ(contexts().game.count(), 0);
  // The first frame's own look at the screen finds nothing new: one notice, not two.
  RunFrames(1);
  EXPECT_FLOAT_EQ(target_->localScale.x, 0.8f);
  EXPECT_EQ(contexts().game.count(), 0);
}

TEST_F(ScreenFitting, OverlayStandsOnTheBottomOfTheVisibleAreaAndIsLeftUnlinked) {
  ShowScreen(1080, 2400);
  // Half its height (1) above the bottom of 10 visible units; x and z stay as placed.
  const Float3 world = overlay_->position();
  EXPECT_FLOAT_EQ(world.x, 0.3f);
  EXPECT_FLOAT_EQ(world.y, -4.0f);
  EXPECT_FLOAT_EQ(world.z, -3.0f);
  EXPECT_EQ(EntityLink::Of(*overlay_), nullptr);
  EXPECT_FALSE(overlay_->isDestroyed());
  EXPECT_TRUE(overlay_->activeSelf());
  EXPECT_EQ(contexts().game.count(), 0);
}

}  // namespace
}  // namespace slidelab
