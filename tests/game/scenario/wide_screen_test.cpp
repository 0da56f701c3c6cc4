// A phone turned on its side, a tablet and a desktop window wider than tall: every scene
// uses the width, and keeps its texts readable and its buttons a finger's size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "engine/ui.h"
#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

struct WideScreen {
  int width, height;
  engine::Rect safe;
};

// A phone turned with its notch on the left and the home bar below, a desktop window, a
// window barely wider than tall and a very wide monitor.
const WideScreen kWideScreens[] = {{844, 390, {47, 21, 750, 369}},
                                   {1280, 800, {0, 0, 1280, 800}},
                                   {1000, 900, {0, 0, 1000, 900}},
                                   {2560, 1080, {0, 0, 2560, 1080}}};

constexpr float kMinTouch = 44;

engine::Rect Box(engine::Engine& engine, const std::string& path) {
  engine::SceneObject* object = engine.FindByPath(path);
  if (!object || !object->GetComponent<engine::RectTransform>()) return {};
  engine::Vec3 c[4];
  object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
  return {x0, y0, std::max(c[0].x, c[2].x) - x0, std::max(c[0].y, c[2].y) - y0};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
         inner.yMax() <= outer.yMax() + e;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(WideScreens, TheBoardFillsTheHeightWithItsButtonsBesideIt) {
  const std::string ui = "Canvas/SafeArea/GameUiView/";
  for (const WideScreen& s : kWideScreens) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    LevelFolder folder;  // the game's own levels
    BoardScenario board(folder, 805, s.width, s.height);
    board.game().platform().SetSafeArea(s.safe);
    board.Play("frames 2");
    auto first = board.game().CellCenter(0, 0);
    auto last = board.game().CellCenter(8, 15);
    ASSERT_TRUE(first.ok() && last.ok());
    const float cell = (last->y - first->y) / 15;
    EXPECT_NEAR((last->x - first->x) / 8, cell, 0.01f);
    const engine::Rect grid{first->x - cell / 2, first->y - cell / 2, 9 * cell, 16 * cell};
    // The grid's 16 rows take most of the safe area's height, in its middle.
    EXPECT_GE(grid.height, 0.9f * s.safe.height);
    EXPECT_TRUE(Inside(grid, s.safe));
    EXPECT_NEAR(grid.y + grid.height / 2, s.safe.y + s.safe.height / 2, 1);
    EXPECT_NEAR(grid.x + grid.width / 2, s.safe.x + s.safe.width / 2, 1);

    engine::Engine& engine = board.game().engine();
    std::vector<engine::Rect> taken{grid};
    for (std::string path : {ui + "BtnTips", ui + "BtnReset", ui + "BtnPause",
                             std::string("Canvas/SafeArea/TextViewScoreStep")}) {
      SCOPED_TRACE(path);
      const engine::Rect box = Box(engine, path);
      if (path.find("Btn") != std::string::npos) {
        EXPECT_GE(std::min(box.width, box.height), kMinTouch);
      }
      EXPECT_TRUE(Inside(box, s.safe));
      for (const engine::Rect& other : taken) EXPECT_FALSE(Overlap(box, other));
      taken.push_back(box);
    }
  }
}

// Turned on its side and back, a phone shows the board exactly as before.
TEST(WideScreens, TurningBackRestoresTheUprightBoard) {
  const std::vector<std::string> paths = {
      "Canvas/SafeArea/GameUiView/BtnTips", "Canvas/SafeArea/GameUiView/BtnReset",
      "Canvas/SafeArea/GameUiView/BtnPause", "Canvas/SafeArea/TextViewScoreStep"};
  LevelFolder folder;
  BoardScenario board(folder, 805, 1080, 1920);
  board.Play("frames 2");
  engine::Engine& engine = board.game().engine();
  auto snapshot = [&] {
    std::vector<float> values;
    for (const std::string& path : paths) {
      const engine::Rect box = Box(engine, path);
      values.insert(values.end(), {box.x, box.y, box.width, box.height});
    }
    auto cell = board.game().CellCenter(8, 15);
    values.insert(values.end(), {cell.ok() ? cell->x : -1, cell.ok() ? cell->y : -1});
    return values;
  };
  const std::vector<float> upright = snapshot();
  board.Play("screen 1920 1080\nframes 2");
  EXPECT_NE(snapshot(), upright);
  board.Play("screen 1080 1920\nframes 2");
  const std::vector<float> back = snapshot();
  ASSERT_EQ(back.size(), upright.size());
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], upright[i], 0.01f) << i;
  EXPECT_TRUE(engine.FindByPath("OverlayGradient") != nullptr);
}

// The menu, the book and the lab on a phone turned on its side: their parts side by side,
// clear of each other, inside the safe area and large enough to press.
TEST(WideScreens, MenuBookAndLabUseTheWidth) {
  struct Case {
    int scene;
    std::vector<std::string> buttons, others;
  };
  const std::vector<Case> cases = {
      {1,
       {"Canvas/SafeArea/UiView/BtnPlay", "Canvas/SafeArea/UiView/BtnGoLabs"},
       {"Canvas/SafeArea/Logo", "Canvas/SafeArea/Subtitle", "Canvas/SafeArea/Mascot"}},
      {kLevelBookScene,
       {"Canvas/SafeArea/GameLevelUiView/BtnBack", "Canvas/SafeArea/GameLevelUiView/BtnSetting"},
       {"Canvas/SafeArea/LevelBookView"}},
      {kLabScene,
       {"Canvas/SafeArea/GoLabUiView/BtnBack", "Canvas/SafeArea/GoLabUiView/BtnSetting",
        "Canvas/SafeArea/GoLabAssistant/BtnNext"},
       {"Canvas/SafeArea/MonsterDexScrollView"}},
  };
  const WideScreen& s = kWideScreens[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene);
    SceneScenario scene(c.scene);
    scene.Play("screen " + std::to_string(s.width) + " " + std::to_string(s.height));
    scene.game().platform().SetSafeArea(s.safe);
    scene.Play("frames 40");
    std::vector<engine::Rect> taken;
    auto check = [&](const std::string& path, bool button) {
      SCOPED_TRACE(path);
      const engine::Rect box = Box(scene.engine(), path);
      if (button) {
        EXPECT_GE(std::min(box.width, box.height), kMinTouch);
      }
      EXPECT_TRUE(Inside(box, s.safe))
          << box.x << " " << box.y << " " << box.xMax() << " " << box.yMax();
      for (const engine::Rect& other : taken) EXPECT_FALSE(Overlap(box, other));
      taken.push_back(box);
    };
    for (const std::string& path : c.buttons) check(path, true);
    for (const std::string& path : c.others) check(path, false);
  }
}

}  // namespace
}  // namespace slidelab::scenario
