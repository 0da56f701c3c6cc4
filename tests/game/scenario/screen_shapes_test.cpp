// The scenes on screens of every shape: the backdrop reaches every edge, and the lab's
// cards stay clear of its buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

struct Shape {
  int width;
  int height;
};

constexpr Shape kShapes[] = {{390, 844}, {1080, 2400}, {768, 1024}, {1280, 720}, {1080, 1920}};

engine::Rect ScreenBox(SceneScenario& scene, const std::string& path) {
  engine::Vec3 c[4];
  scene.Get<engine::RectTransform>(path).GetWorldCorners(c);
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {minX, minY, maxX - minX, maxY - minY};
}

void UseScreen(SceneScenario& scene, Shape shape) {
  scene.Play("screen " + std::to_string(shape.width) + " " + std::to_string(shape.height) +
             "\nframes 2");
}

TEST(ScreenShapes, TheBackdropCoversTheWholeScreenKeepingItsShape) {
  constexpr int kScenes[] = {0, 1, kLabScene, kLevelBookScene, 5};
  for (int index : kScenes) {
    for (Shape shape : kShapes) {
      SceneScenario scene(index);
      UseScreen(scene, shape);
      const engine::Rect box = ScreenBox(scene, "Canvas/Background");
      const auto where = ::testing::Message()
                         << "scene " << index << " at " << shape.width << "x" << shape.height;
      EXPECT_LE(box.x, 0.5f) << where;
      EXPECT_LE(box.y, 0.5f) << where;
      EXPECT_GE(box.xMax(), shape.width - 0.5f) << where;
      EXPECT_GE(box.yMax(), shape.height - 0.5f) << where;
      // The backdrop's picture is 9:16; stretching it would squash its flasks.
      EXPECT_NEAR(box.width / box.height, 1080.0f / 1920.0f, 0.01f) << where;
    }
  }
}

TEST(ScreenShapes, TheLabsCardsStayUnderItsButtons) {
  for (Shape shape : kShapes) {
    SceneScenario lab(kLabScene);
    UseScreen(lab, shape);
    const engine::Rect cards = ScreenBox(lab, "Canvas/SafeArea/MonsterDexScrollView");
    const engine::Rect next = ScreenBox(lab, "Canvas/SafeArea/GoLabAssistant/BtnNext");
    const auto where = ::testing::Message() << shape.width << "x" << shape.height;
    // Screen y grows upwards: the cards' top edge must be below the buttons' bottom edge.
    for (const char* button : {"BtnBack", "BtnSetting"}) {
      const engine::Rect box = ScreenBox(lab, std::string("Canvas/SafeArea/GoLabUiView/") + button);
      EXPECT_LE(cards.yMax(), box.y) << button << " at " << where;
    }
    EXPECT_GE(cards.y, next.yMax()) << where;
  }
}

}  // namespace
}  // namespace slidelab::scenario
