/*
 * Checks that an orthographic camera converts between screen and world points, that the main
 * camera is found by tag, and that canvas rectangles and scale factors follow the screen size. The
 * fixture sets up a portrait screen and one tagged camera; cases then resize the screen, run a
 * frame and compare positions with values worked out by hand.
 */
#include "engine/camera.h"

#include <gmock/gmock.h>

#include "engine/ui.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Camera;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    platform_.SetScreenSize(1080, 1920);
    auto* object = engine().CreateObject("Main Camera");
    object->tag = Camera::kMainCameraTag;
    object->localPosition = {1, 2, -10};
    camera_ = object->AddComponent<Camera>();
    // Half the visible height in world units, so 5 shows 10 units from top to bottom.
    camera_->orthographicSize = 5;
    RunFrames(1);
  }

  Camera* camera_ = nullptr;
};

// The z of the screen point is the distance in front of the camera. With the camera at z -10, a
// screen z of 10 lands on world z 0.
struct KnownPoint {
  Vec3 screen;
  Vec3 world;
};

TEST_F(CameraTest, ConvertsKnownPointsBothWays) {
  // Visible area: 10 high, 10 * 1080 / 1920 = 5.625 wide, centred on (1, 2).
  const KnownPoint points[] = {
      {{540, 960, 10}, {1, 2, 0}},
      {{0, 0, 10}, {1 - 2.8125f, -3, 0}},
      {{1080, 1920, 0}, {1 + 2.8125f, 7, -10}},
      {{270, 1440, 5}, {1 - 1.40625f, 4.5f, -5}},
  };
  EXPECT_NEAR(camera_->aspect(), 0.5625f, 1e-6f);
  for (const auto& p : points) {
    ExpectNear(camera_->ScreenToWorldPoint(p.screen), p.world);
    // The tolerance is wider because this result is in pixels: 1920 pixels over 10 units make 192
    // per unit, which magnifies rounding.
    ExpectNear(camera_->WorldToScreenPoint(p.world), p.screen, 1e-2f);
  }
}

TEST_F(CameraTest, ConversionsAreExactInversesAfterAResize) {
  platform_.SetScreenSize(1536, 2048);
  RunFrames(1);
  // Set after the frame has run, so the conversions must pick it up without another one.
  camera_->orthographicSize = 7.5f;
  for (const Vec3 s : {Vec3{0, 0, 0}, Vec3{12.5f, 2000, 3}, Vec3{1536, 77, -1}}) {
    ExpectNear(camera_->WorldToScreenPoint(camera_->ScreenToWorldPoint(s)), s, 1e-2f);
  }
  EXPECT_EQ(camera_->visibleSize().y, 15);
}

TEST_F(CameraTest, MainIsTheCameraTaggedMainCamera) {
  engine().CreateObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(engine()), camera_);
  // The untagged camera is still active, yet it must not stand in for the main one.
  camera_->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(engine()), nullptr);
}

// ---------------------------------------------------------------------------------------
// Canvas rectangles

TEST_F(CameraTest, OverlayCanvasRectanglesAreInScaledScreenPixels) {
  auto* canvasObject = engine().CreateObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {800, 600};  // width-matched: 1080 / 800 = 1.35

  auto* panel = engine().CreateObject("Panel", canvasObject);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {200, 100};
  panel->localPosition = {100, 0, 0};
  auto* stretched = engine().CreateObject("SafeArea", canvasObject);
  auto* fill = stretched->AddComponent<engine::RectTransform>();
  fill->anchorMin = {0, 0.1f};
  fill->anchorMax = {1, 0.9f};
  // With no extra size the rectangle is exactly its anchor span: 0.1 and 0.9 of 1920 give 192 and
  // 1728.
  fill->sizeDelta = {0, 0};
  RunFrames(1);

  Vec3 c[4];
  rect->GetWorldCorners(c);
  // Centre (540 + 135, 960), half size (135, 67.5); bottom-left, top-left, top-right,
  // bottom-right.
  ExpectNear(c[0], {540, 892.5f, 0});
  ExpectNear(c[1], {540, 1027.5f, 0});
  ExpectNear(c[2], {810, 1027.5f, 0});
  ExpectNear(c[3], {810, 892.5f, 0});

  fill->GetWorldCorners(c);
  ExpectNear(c[0], {0, 192, 0});
  ExpectNear(c[2], {1080, 1728, 0});

  // The canvas follows the screen.
  platform_.SetScreenSize(1600, 900);
  RunFrames(1);
  // The width sets the scale again, 1600 / 800 = 2, and the top edge moves to 0.9 * 900 = 810.
  EXPECT_NEAR(canvasObject->GetComponent<engine::Canvas>()->scaleFactor(), 2, 1e-5f);
  fill->GetWorldCorners(c);
  ExpectNear(c[2], {1600, 810, 0});
}

TEST(CanvasScalerTest, ExpandKeepsTheWholeReferenceAreaOnEveryScreenShape) {
  engine::CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  scaler.expand = true;
  struct Case {
    int width, height;
    float factor;
  };
  for (const Case c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1080, 2400, 1.0f},
                       Case{1280, 800, 800.0f / 1920}, Case{1536, 2048, 2048.0f / 1920}}) {
    // The smaller of the two ratios wins. At 1280x800 these are 1280 / 1080 and 800 / 1920, so the
    // height decides and the whole reference area still fits.
    const float f = scaler.ScaleFactorFor(c.width, c.height);
    EXPECT_FLOAT_EQ(f, c.factor) << c.width << "x" << c.height;
    EXPECT_LE(1080 * f, c.width + 0.01f);
    EXPECT_LE(1920 * f, c.height + 0.01f);
  }
}

}  // namespace
}  // namespace enginetest
