/*
 * Steps tweens frame by frame and compares the animated values with results worked out by hand.
 * Time moves only through the runner, at 60 frames a second, so 30 frames are exactly half of a
 * one-second tween. Starting a tween returns a handle whose setters can be chained and which may
 * be used after the tween has ended. Values on the way are compared with a tolerance, but final
 * values mostly exactly, because a tween must land on its target and not near it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::Tween;
using engine::Vec3;

// At 60 frames a second.
constexpr int kHalfSecond = 30;
constexpr int kSecond = 60;

class TweenTest : public EngineTest {
 protected:
  // The base class is complete before this initializer runs, so the engine can already create
  // objects.
  SceneObject* object_ = engine().CreateObject("Target");
};

// Pairs an easing curve with the share of the distance it should have covered halfway through.
struct EaseCase {
  Ease ease;
  float atHalf;  // eased progress at t = 0.5
};

class TweenEaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEaseTest, EasesBetweenStartAndEndAndEndsExactly) {
  object_->localPosition = {5, 0, 7};
  int completions = 0;
  engine().tweens().LocalMoveY(*object_, 100, 1).SetEase(GetParam().ease).OnComplete([&] {
    ++completions;
  });

  RunFrames(kHalfSecond);
  EXPECT_NEAR(object_->localPosition.y, 100 * GetParam().atHalf, 0.01f);
  EXPECT_EQ(object_->localPosition.x, 5);
  EXPECT_EQ(object_->localPosition.z, 7);

  // One frame short of the end, the value must still be below the target and the callback not yet
  // called. The sixtieth frame does both, and the five after it must not call back again.
  RunFrames(kHalfSecond - 1);
  EXPECT_LT(object_->localPosition.y, 100);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(object_->localPosition.y, 100);
  EXPECT_EQ(completions, 1);
  RunFrames(5);
  EXPECT_EQ(completions, 1);
}

// At t = 0.5, OutQuad gives 1 - 0.5 * 0.5 = 0.75, InQuad gives 0.5 * 0.5 = 0.25 and OutSine gives
// the sine of 45 degrees, which is the root of one half.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f},
                                           EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::OutSine, std::sqrt(0.5f)},
                                           EaseCase{Ease::InQuad, 0.25f}));

TEST_F(TweenTest, DefaultsToQuadraticEaseOut) {
  engine().tweens().LocalMove(*object_, {10, 20, 30}, 0.5f);
  RunFrames(15);
  // Halfway, quadratic ease-out has covered three quarters: 7.5 of 10 and 22.5 of 30.
  EXPECT_NEAR(object_->localPosition.x, 7.5f, 1e-3f);
  EXPECT_NEAR(object_->localPosition.z, 22.5f, 1e-3f);
  RunFrames(15);
  EXPECT_EQ(object_->localPosition, (Vec3{10, 20, 30}));
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstStepAfterTheDelay) {
  Tween tween = engine().tweens().LocalMoveY(*object_, 10, 0.5f).SetEase(Ease::Linear);
  tween.SetDelay(0.5f);
  RunFrames(kHalfSecond - 1);
  EXPECT_EQ(object_->localPosition.y, 0);
  EXPECT_TRUE(tween.IsActive());

  object_->localPosition.y = 6;  // moved while the tween waits
  // One frame ends the delay and 15 make half of the tween. From 6 to 10 that is 8; a start value
  // stored at creation would have given 5.
  RunFrames(1 + 15);
  EXPECT_NEAR(object_->localPosition.y, 8, 1e-3f);
  RunFrames(15);
  EXPECT_EQ(object_->localPosition.y, 10);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndlessYoyoGoesThereAndBackForever) {
  Tween tween = engine()
                    .tweens()
                    .LocalMoveY(*object_, 10, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
  // Samples are 15 frames apart, half of a leg, so the value passes 5 on the way to each end.
  const float expected[] = {5, 10, 5, 0, 5, 10};
  for (float y : expected) {
    RunFrames(15);
    EXPECT_NEAR(object_->localPosition.y, y, 1e-3f);
  }
  runner_.RunSeconds(30);
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, FiniteYoyoEndsWhereItStartedAndCompletesOnce) {
  int completions = 0;
  engine().tweens().LocalMoveY(*object_, 10, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  // Two loops are one trip out and one back, a second in total. The ten extra frames would reveal
  // a repeated completion.
  RunFrames(kSecond + 10);
  EXPECT_EQ(object_->localPosition.y, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
  bool completed = false;
  Tween tween = engine().tweens().LocalMoveY(*object_, 10, 1).SetEase(Ease::Linear);
  tween.OnComplete([&] { completed = true; });
  RunFrames(kHalfSecond);
  tween.Kill();
  RunFrames(kSecond);
  EXPECT_NEAR(object_->localPosition.y, 5, 1e-3f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill();  // harmless once ended
  // Setters on an ended tween must be accepted and do nothing, so that callers need not check
  // IsActive first.
  tween.SetEase(Ease::OutSine).OnComplete([] {});

  Tween finished = engine().tweens().Scale(*object_, {2, 2, 2}, 1);
  finished.OnComplete([&] { completed = true; });
  // Kill(true) jumps to the end value and runs the callback at once, without waiting for a frame.
  finished.Kill(true);
  EXPECT_EQ(object_->localScale, (Vec3{2, 2, 2}));
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillTweensOfStopsEveryTweenOnTheObject) {
  auto* other = engine().CreateObject("Other");
  Tween a = engine().tweens().LocalMoveY(*object_, 10, 1);
  Tween b = engine().tweens().Scale(*object_, {2, 2, 2}, 1);
  // A delay animates no object, so only SetLink ties it to one and lets KillTweensOf find it.
  Tween linked = engine().tweens().Delay(1, [] {}).SetLink(*object_);
  Tween c = engine().tweens().LocalMoveY(*other, 10, 1);
  engine().tweens().KillTweensOf(*object_);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, DelayCallsBackOnceTheTimeHasPassedInScaledTime) {
  int calls = 0;
  engine().tweens().Delay(0.5f, [&] { ++calls; });
  engine().time().SetTimeScale(0.5f);
  // At half speed, 59 frames amount to just under 0.5 seconds of scaled time, and the sixtieth
  // reaches it.
  RunFrames(kSecond - 1);
  EXPECT_EQ(calls, 0);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  engine().tweens().LocalMoveY(*object_, 10, 0.25f).OnComplete([&] {
    // This adds a tween while the tweens are being stepped. The exact 10 after frame 15 shows that
    // the new one has not moved the object yet, and it then needs its own full 15 frames.
    engine().tweens().LocalMoveY(*object_, 0, 0.25f).SetEase(Ease::Linear);
  });
  RunFrames(15);
  EXPECT_EQ(object_->localPosition.y, 10);
  RunFrames(15);
  EXPECT_EQ(object_->localPosition.y, 0);
}

// Angles are in degrees around z. The halfway value is the normalized one, so it lies between 0
// and 360.
struct TurnCase {
  float from;
  float to;
  float atHalf;  // linear
};

class TweenRotateTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenRotateTest, TurnsTheShortestWayRound) {
  object_->localEulerAngles = {0, 0, GetParam().from};
  engine().tweens().LocalRotate(*object_, {0, 0, GetParam().to}, 1).SetEase(Ease::Linear);
  RunFrames(kHalfSecond);
  EXPECT_NEAR(object_->localEulerAngles.z, GetParam().atHalf, 1e-3f);
  RunFrames(kHalfSecond);
  EXPECT_NEAR(object_->localEulerAngles.z, engine::NormalizeAngle(GetParam().to), 1e-3f);
}

// From 350 to 10 the short way is +20 across 360, so halfway reads 0. From -15 to 0 halfway is
// -7.5, which reads 352.5, and from 0 to -90 it is -45, which reads 315.
INSTANTIATE_TEST_SUITE_P(Turns, TweenRotateTest,
                         ::testing::Values(TurnCase{350, 10, 0}, TurnCase{10, 350, 0},
                                           TurnCase{-15, 0, 352.5f}, TurnCase{0, 90, 45},
                                           TurnCase{20, 40, 30}, TurnCase{0, -90, 315}));

TEST_F(TweenTest, ColoursAnImageFromItsCurrentTint) {
  auto* image = object_->AddComponent<engine::Image>();
  image->color = Color::FromRGBA8(0, 0, 0, 0);
  engine().tweens().ImageColor(*image, Color::FromRGBA8(0, 0, 0, 200), 0.3f);
  RunFrames(9);
  // Nine of 18 frames with the default ease give three quarters of the target alpha.
  EXPECT_NEAR(image->color.a, 200 / 255.0f * 0.75f, 1e-3f);
  RunFrames(9);
  EXPECT_EQ(image->color, Color::FromRGBA8(0, 0, 0, 200));

  image->color = Color{1, 0.5f, 0.25f, 1};
  engine().tweens().ImageFade(*image, 0, 0.3f);
  RunFrames(18);
  // A fade changes alpha alone, so the other three channels must come through untouched.
  EXPECT_EQ(image->color, (Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedSilently) {
  bool completed = false;
  Tween tween = engine().tweens().LocalMoveY(*object_, 10, 1).OnComplete([&] { completed = true; });
  RunFrames(10);
  object_->Destroy();
  // The frame after Destroy drops the tween. The full second that follows is longer than it had
  // left, so a late completion or a logged complaint would show up.
  RunFrames(1);
  EXPECT_FALSE(tween.IsActive());
  RunFrames(kSecond);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(logSink_->entries().empty());
  EXPECT_EQ(engine().tweens().activeCount(), 0);
}

}  // namespace
}  // namespace enginetest
