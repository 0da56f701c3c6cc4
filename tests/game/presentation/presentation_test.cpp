/*
 * Checks small presentation parts by setting the screen or the clock by hand and reading the
 * result off the components. Screen and safe area come from platform_, and a change takes effect
 * when the next frame runs. Timed parts are driven with Step and a chosen length, so the tests can
 * stop exactly on a threshold. The remaining tests cover an object kept across scene loads and the
 * logging of missing assets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/engine_fixture.h"
#include "engine/ui.h"
#include "game/frame/scene/dont_destroy.h"
#include "game/presentation/canvas_helper.h"
#include "game/presentation/color_tween.h"
#include "game/presentation/robot_animation.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab {
namespace {

using ::testing::ElementsAre;

class Presentation : public enginetest::EngineTest {
 protected:
  // Dereferences the lookup, so the canvas must have a safe area that carries a RectTransform.
  engine::RectTransform& SafeRect(engine::SceneObject& canvas) {
    return *scenes::SafeArea(canvas).GetComponent<engine::RectTransform>();
  }
};

TEST_F(Presentation, SafeAreaChildFollowsTheScreenAndEveryCanvasIsRefitted) {
  platform_.SetScreenSize(1000, 2000);
  platform_.SetSafeArea({0, 100, 1000, 1800});
  RunFrames(1);
  auto& first = scenes::MakeCanvas(engine(), "First");
  auto& second = scenes::MakeCanvas(engine(), "Second");
  // Anchors are the safe area as a share of the screen: 100 / 2000 = 0.05 at the bottom and (100 +
  // 1800) / 2000 = 0.95 at the top.
  EXPECT_EQ(SafeRect(first).anchorMin, (engine::Vec2{0, 0.05f}));
  EXPECT_EQ(SafeRect(first).anchorMax, (engine::Vec2{1, 0.95f}));
  // A notch on the left after a turn: both canvases are refitted in the next frame.
  platform_.SetSafeArea({100, 0, 900, 2000});
  RunFrames(1);
  for (auto* canvas : {&first, &second}) {
    // The inset is now horizontal: 100 / 1000 = 0.1 on the left, and (100 + 900) / 1000 = 1 on the
    // right.
    EXPECT_EQ(SafeRect(*canvas).anchorMin, (engine::Vec2{0.1f, 0}));
    EXPECT_EQ(SafeRect(*canvas).anchorMax, (engine::Vec2{1, 1}));
  }
  // The oldest helper watches; when it goes the next one takes over.
  first.Destroy();
  // Lets the removal finish before the safe area changes, so the second canvas has to notice the
  // change without the first.
  RunFrames(1);
  platform_.SetSafeArea({0, 0, 1000, 1900});
  RunFrames(1);
  EXPECT_EQ(SafeRect(second).anchorMax, (engine::Vec2{1, 0.95f}));
}

TEST_F(Presentation, ResolutionChangeIsRaisedOnceAndACanvasWithoutSafeAreaFitsNothing) {
  int raised = 0;
  // The callback list is static and outlives this test, while the lambda refers to a local
  // counter; hence the clear() at the end.
  CanvasHelper::OnResolutionOrOrientationChanged.push_back([&raised] { ++raised; });
  auto* bare = engine().CreateObject("Bare");
  bare->AddComponent<engine::RectTransform>();
  bare->AddComponent<engine::Canvas>();
  auto* helper = bare->AddComponent<CanvasHelper>();
  EXPECT_EQ(helper->safeAreaTransform(), nullptr);
  RunFrames(1);
  // The first frame may raise the event by itself, so counting starts after it. Three frames after
  // one change must then add just one.
  const int before = raised;
  platform_.SetScreenSize(1200, 1920);
  RunFrames(3);
  EXPECT_EQ(raised, before + 1);
  CanvasHelper::OnResolutionOrOrientationChanged.clear();
}

TEST_F(Presentation, MascotGesturesOnlyAfterMoreThanTwoSeconds) {
  auto* mascot = engine().CreateObject("Mascot");
  auto* animator = mascot->AddComponent<engine::Animator>();
  mascot->AddComponent<RobotAnimation>()->Animator = animator;
  // Steps of 0.5 add up without rounding, so this lands on exactly 2.0 s and shows that the limit
  // itself is not enough.
  for (int i = 0; i < 4; ++i) engine().Step(0.5f);  // 2.0 s
  EXPECT_TRUE(animator->triggers().empty());
  engine().Step(0.5f);  // 2.5 s
  ASSERT_EQ(animator->triggers().size(), 1u);
  EXPECT_THAT(RobotAnimation::kGestures, ::testing::Contains(animator->triggers()[0]));
  // The wait restarts at the gesture. Had the 0.5 s beyond the limit been carried over, 0.5 + 2.0
  // = 2.5 s would trigger a gesture too early.
  for (int i = 0; i < 4; ++i) engine().Step(0.5f);  // 4.5 s, 2.0 s after the last
  EXPECT_EQ(animator->triggers().size(), 1u);
  engine().Step(0.5f);
  EXPECT_EQ(animator->triggers().size(), 2u);
}

TEST_F(Presentation, ColorTweenRunsOnceOrBackAndForth) {
  const auto target = engine::Color::FromRGBA8(255, 0, 0);
  for (bool looping : {false, true}) {
    auto* object = engine().CreateObject("Pulse");
    auto* image = object->AddComponent<engine::Image>();
    auto* tween = object->AddComponent<ColorTween>();
    tween->toColor = target;
    tween->looping = looping;
    tween->durationInSeconds = 0.5f;
    for (int i = 0; i < 2; ++i) engine().Step(0.25f);
    EXPECT_EQ(image->color, target);
    // A second full duration: the one-shot tween rests on its target, while the looping one has
    // moved away from it again.
    for (int i = 0; i < 2; ++i) engine().Step(0.25f);
    EXPECT_EQ(image->color == target, !looping);
    object->Destroy();
    RunFrames(1);
  }
}

// Two scenes, each with an object tagged "Keeper": the first one made survives.
TEST_F(Presentation, DontDestroyKeepsTheFirstOfATag) {
  auto build = [](engine::Engine& e) {
    auto* keeper = e.CreateObject("Keeper");
    keeper->tag = "Keeper";
    keeper->AddComponent<DontDestroy>()->tag = "Keeper";
  };
  engine().scenes().Add("A", build);
  engine().scenes().Add("B", build);
  engine().scenes().LoadSceneNow(0);
  // The id is noted instead of the pointer, which would dangle if the object did not survive the
  // load.
  const auto first = engine().FindWithTag("Keeper")->id();
  engine().scenes().LoadSceneNow(1);
  // Gives the surplus object of the second scene a frame to go before the count.
  RunFrames(1);
  ASSERT_EQ(engine().FindObjectsWithTag("Keeper").size(), 1u);
  EXPECT_EQ(engine().FindWithTag("Keeper")->id(), first);
}

TEST_F(Presentation, AMissingSpriteOrTextIsLoggedOnceByName) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(scenes::FindSprite(engine(), "no-such-sprite"), nullptr);
    EXPECT_EQ(scenes::Phrase(engine(), "no/such/key"), "no/such/key");
  }
  // Two rounds make four failed lookups but two entries, in the order of the first misses.
  // ElementsAre also rules out any other log line.
  EXPECT_THAT(
      logSink_->entries(),
      ElementsAre(::testing::Field(&engine::LogEntry::text, "Missing sprite: no-such-sprite"),
                  ::testing::Field(&engine::LogEntry::text, "Missing text: no/such/key")));
}

}  // namespace
}  // namespace slidelab
