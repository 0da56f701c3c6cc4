/*
 * Checks when the consent question appears, what an answer stores and where the game goes next. A
 * GameScenario starts at the consent scene, clicks a button by its path, and the tests read the
 * preference and the active scene index. The presence of the stored key decides whether to ask,
 * not its value.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kScreen = "Canvas/SafeArea/PopupEuropeConsent/";
constexpr const char* kKey = "personalised_ads";

struct Answer {
  const char* button;
  int stored;
};

TEST(Consent, FirstStartAsksAndStoresTheAnswerThenTheSplashOpens) {
  // Both answers need a fresh game, because the first one stored would suppress the question.
  for (const Answer& a : {Answer{"BtnYes", 1}, Answer{"BtnNo", 0}}) {
    SCOPED_TRACE(a.button);
    GameScenario game(Game::kConsentScene);
    game.Play("frames 2");
    EXPECT_EQ(game.SceneIndex(), Game::kConsentScene);
    ASSERT_NE(game.At(std::string(kScreen) + "Root/Panel/BtnYes"), nullptr);
    EXPECT_NE(game.At(std::string(kScreen) + "Robot"), nullptr);
    // Showing the question must not store a default, or a player who quits here would count as
    // having answered.
    EXPECT_FALSE(game.engine().prefs().HasKey(kKey));
    game.Play(std::string("click ") + kScreen + "Root/Panel/" + a.button + "\nframes 1");
    // The fallback of -1 tells a missing key from a stored 0, the value of a No.
    EXPECT_EQ(game.engine().prefs().GetInt(kKey, -1), a.stored);
    EXPECT_EQ(game.SceneIndex(), Game::kSplashScene);
  }
}

TEST(Consent, PrivacyKeepsTheScreen) {
  GameScenario game(Game::kConsentScene);
  game.Play(std::string("frames 2\nclick ") + kScreen + "Root/Panel/BtnPrivacy\nframes 2");
  EXPECT_EQ(game.SceneIndex(), Game::kConsentScene);
  EXPECT_FALSE(game.engine().prefs().HasKey(kKey));
}

TEST(Consent, AnyStoredValueSkipsTheQuestion) {
  // 7 is a value that neither button writes; it still skips the question and is not normalised.
  for (int stored : {0, 1, 7}) {
    SCOPED_TRACE(stored);
    GameScenario game(Game::kConsentScene);
    game.engine().prefs().SetInt(kKey, stored);
    game.Play("frames 1");
    // Never shown, and the splash is on its way at the end of the first frame.
    EXPECT_EQ(game.At(std::string(kScreen) + "Root"), nullptr);
    EXPECT_EQ(game.SceneIndex(), Game::kSplashScene);
    EXPECT_EQ(game.engine().prefs().GetInt(kKey, -1), stored);
  }
}

TEST(Consent, AnsweredOnceIsNotAskedAfterARestart) {
  // Declared outside the inner block so that the folder outlives both games. The block ends the
  // first game before the second opens the same data.
  LevelFolder data;
  {
    GameScenario first(Game::kConsentScene, &data);
    first.Play(std::string("frames 2\nclick ") + kScreen + "Root/Panel/BtnNo\nframes 1");
  }
  GameScenario second(Game::kConsentScene, &data);
  second.Play("frames 1");
  EXPECT_EQ(second.At(std::string(kScreen) + "Root"), nullptr);
  EXPECT_EQ(second.SceneIndex(), Game::kSplashScene);
  // A stored 0 has to count as an answer, or a No would be asked again at every start.
  EXPECT_EQ(second.engine().prefs().GetInt(kKey, -1), 0);
}

}  // namespace
}  // namespace slidelab::scenario
