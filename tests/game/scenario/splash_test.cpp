#include <gtest/gtest.h>

#include "engine/ui.h"
#include "game/frame/scene/splash_animator.h"
#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

// Steps of a quarter second add up exactly, so the strict comparisons show.
constexpr float kStep = 0.25f;

class Splash : public ::testing::Test {
 protected:
  Splash() : game_(Game::kSplashScene) {
    splash_ = game_.engine().FindObjectOfType<SplashAnimator>();
    // The scene's own settings: 2.5 s in all, the last 0.5 s fading.
    EXPECT_EQ(splash_->_secondsToDestroy, 2.5f);
    EXPECT_EQ(splash_->_secondsOfFading, 0.5f);
    EXPECT_EQ(splash_->nextSceneName, "MainMenu");
    image_ = splash_->GetComponent<engine::Image>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) game_.engine().Step(kStep);
  }

  GameScenario game_;
  SplashAnimator* splash_ = nullptr;
  engine::Image* image_ = nullptr;
};

TEST_F(Splash, ZoomsFadesAfterItsFadeStartAndMovesOnStrictlyAfterItsTime) {
  Steps(8);  // 2.0 s: the fade has not begun
  EXPECT_EQ(image_->color.a, 1.0f);
  EXPECT_GT(splash_->gameObject().localScale.x, 1.15f);
  Steps(1);  // 2.25 s
  EXPECT_LT(image_->color.a, 1.0f);
  Steps(1);  // 2.5 s: not over yet
  EXPECT_EQ(game_.SceneIndex(), Game::kSplashScene);
  EXPECT_FALSE(game_.engine().scenes().loadPending());
  Steps(1);  // 2.75 s
  EXPECT_EQ(game_.SceneIndex(), Game::kMenuScene);
  EXPECT_TRUE(SplashAnimator::alreadyDestroyed());
}

TEST_F(Splash, RunsOncePerProcess) {
  Steps(11);
  ASSERT_EQ(game_.SceneIndex(), Game::kMenuScene);
  game_.engine().scenes().LoadSceneNow(Game::kSplashScene);
  ASSERT_NE(game_.engine().FindObjectOfType<SplashAnimator>(), nullptr);
  Steps(1);
  EXPECT_EQ(game_.engine().FindObjectOfType<SplashAnimator>(), nullptr);
  Steps(20);
  EXPECT_EQ(game_.SceneIndex(), Game::kSplashScene);
}

}  // namespace
}  // namespace slidelab::scenario
