/*
 * Drives an AdsManager against the embedded ad platform and checks when an ad is shown, skipped or
 * requested again. Each test adjusts the platform's settings or the stored preferences first, then
 * creates the manager, because its start-up makes the first ad request. Time moves only through
 * Frame, so intervals and load delays are exact. Results are read from the log, the raised
 * analytics events, the platform's request and shown counts, and the HouseAd object in the scene.
 */
#include "game/services/ads_manager.h"

#include <gmock/gmock.h>

#include "engine/ui.h"
#include "services_world.h"

namespace slidelab::servicestest {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using Extras = std::vector<std::pair<std::string, std::string>>;

class AdsTest : public ServicesWorld {
 protected:
  // The defaults let an ad through: a five-second interval, loads without delay, and LEVEL_2_2,
  // which is not whitelisted. A test changes only the condition it is about.
  AdsTest() {
    remoteConfig().SetDefaults({{"ads_reset_interval", std::int64_t{5}}});
    ads().settings().loadDelay = 0;
    contexts().game.CreateEntity().AddLevel(GameLevel::LEVEL_2_2);
  }

  // The manager's object; its start-up runs in the first frame.
  AdsManager& Manager() {
    // Created on first use, so a test can still change settings before start-up. The cached
    // pointer does not follow the object's life: whoever destroys the object must also reset
    // manager_ to null.
    if (!manager_) manager_ = engine().CreateObject("Ads")->AddComponent<AdsManager>();
    return *manager_;
  }
  // Started, initialised and with an ad loaded, without moving the clock.
  AdsManager& Ready() {
    AdsManager& m = Manager();
    // Each Frame drains the worker before stepping, so answers to one frame's requests arrive in
    // the next. Zero-length frames leave the clock at 0, which later time checks count on.
    for (int i = 0; i < 3; ++i) Frame(0);
    EXPECT_TRUE(m.initCompleted());
    return m;
  }
  void SetLevel(GameLevel level) { contexts().game.ReplaceLevel(level); }
  bool Logged(const char* text) { return log_->Contains(LogLevel::Info, text); }
  bool HouseAdShown() { return engine().FindByPath("HouseAd") != nullptr; }

  AdsManager* manager_ = nullptr;
};

// The numbers in the comments below give a branch's place in the policy, not the order in which
// this test reaches it.
TEST_F(AdsTest, TheShowPolicyTakesTheFirstBranchThatMatches) {
  AdsManager& m = Manager();
  // 1. Before the platform has called back.
  m.ShowAvailableAds();
  EXPECT_THAT(Raised(), ElementsAre("ads_failed_to_initialise"));
  EXPECT_TRUE(Logged("Ads failed to initialise"));
  EXPECT_FALSE(Logged("Ads Interval"));

  // Set before the first frame, so the start-up's request already takes one second. The
  // zero-length frames then complete the initialisation while the ad is still loading.
  ads().settings().loadDelay = 1.0f;
  Frame(0);
  Frame(0);
  ASSERT_TRUE(m.initCompleted());
  EXPECT_TRUE(Logged("Adapter: AdColonyMediationAdapter is initialized."));
  // 5. Still loading: nothing at all.
  log_->Clear();
  m.ShowAvailableAds();
  EXPECT_FALSE(HouseAdShown());
  // No analytics sender is scheduled here, so raised events pile up. An unchanged list means this
  // call raised nothing.
  EXPECT_THAT(Raised(), ElementsAre("ads_failed_to_initialise"));
  EXPECT_FALSE(Logged("Skipping"));

  // 4. Loaded: shown, as the house ad with its close button.
  Frame(1.0f);
  m.ShowAvailableAds();
  EXPECT_TRUE(HouseAdShown());
  EXPECT_THAT(Raised(), ElementsAre("ads_failed_to_initialise", "show_ads"));
  EXPECT_FLOAT_EQ(m.lastAdsOpenedAtSecs(), engine().time().time());
  EXPECT_EQ(ads().shownCount(), 1);

  // 2. Within the interval: skipped, whatever the ad's state.
  m.ShowAvailableAds();
  // The clock has not moved since the ad opened, so 0 seconds have passed out of 5.
  EXPECT_TRUE(Logged("Ads within interval. Skipping it now."));
  EXPECT_EQ(ads().shownCount(), 1);

  // Closing it asks for the next one at once.
  engine().FindByPath("HouseAd/BtnClose")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Logged("HandleAdClosed event received"));
  // The first request came from start-up, the second from closing the ad.
  EXPECT_EQ(ads().requests().size(), 2u);
  Frame(0);
  EXPECT_FALSE(HouseAdShown());
}

TEST_F(AdsTest, AnAdMayShowAgainExactlyTheIntervalAfterTheLastOne) {
  AdsManager& m = Ready();
  Frame(100.0f);
  ASSERT_FLOAT_EQ(engine().time().time(), 100.0f);
  m.ShowAvailableAds();
  ASSERT_EQ(ads().shownCount(), 1);
  engine().FindByPath("HouseAd/BtnClose")->GetComponent<engine::Button>()->Click();
  // The interval runs from the opening at 100, not from the close. At 104.9 the difference is 4.9,
  // below 5; at 105.0 it is exactly 5, which is enough.
  Frame(4.9f);  // 104.9: the next ad has loaded, but it is too early
  log_->Clear();
  m.ShowAvailableAds();
  EXPECT_TRUE(Logged("Ads Interval: 5 and different in Secs: 4.9"));
  EXPECT_TRUE(Logged("Ads within interval. Skipping it now."));
  EXPECT_EQ(ads().shownCount(), 1);
  Frame(0.1f);  // 105.0
  m.ShowAvailableAds();
  EXPECT_EQ(ads().shownCount(), 2);
}

TEST_F(AdsTest, TheFirstSixLevelsAreWhitelistedAndAMissingLevelFailsForTheGuard) {
  AdsManager& m = Ready();
  // The rows sample both sides of the boundary: LEVEL_2_1 is the last whitelisted level and
  // LEVEL_2_2 the first that is not.
  const std::pair<GameLevel, bool> cases[] = {
      {GameLevel::LEVEL_1_1, true},  {GameLevel::LEVEL_1_3, true},  {GameLevel::LEVEL_1_5, true},
      {GameLevel::LEVEL_2_1, true},  {GameLevel::LEVEL_2_2, false}, {GameLevel::LEVEL_3_1, false},
      {GameLevel::LEVEL_8_5, false},
  };
  for (auto [level, whitelisted] : cases) {
    SetLevel(level);
    EXPECT_EQ(m.WhitelistLevel(), whitelisted) << ToInt(level);
  }
  // A whitelisted level is skipped with the same message as a running interval. No ad has been
  // shown yet in this test, so the level is the cause here.
  SetLevel(GameLevel::LEVEL_1_5);
  m.ShowAvailableAds();
  EXPECT_TRUE(Logged("Ads within interval. Skipping it now."));
  EXPECT_EQ(ads().shownCount(), 0);

  contexts().game.levelEntity()->RemoveLevel();
  // The guarded call turns the failure into two log entries. An exception that escaped it would
  // fail the test.
  ShowAvailableAdsGuarded(engine().log());
  EXPECT_TRUE(Logged("AdsManager.ShowAvailableAds crash exception"));
  EXPECT_TRUE(log_->Contains(LogLevel::Error, "AdsManager: there is no current level"));
}

TEST_F(AdsTest, AFailedLoadIsRequestedAgainOnlyAtTheNextOccasion) {
  // Must precede Ready, whose frames already make and answer the first request.
  ads().settings().failToLoad = true;
  AdsManager& m = Ready();
  EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_TRUE(m.failedToLoad());
  Frame(10.0f);
  EXPECT_EQ(ads().requests().size(), 1u) << "no timer asks again";

  ads().settings().failToLoad = false;
  // This call only asks again and shows nothing itself. The ad loads in the following frame, and
  // the next call shows it.
  m.ShowAvailableAds();
  EXPECT_THAT(Raised(), ElementsAre("ads_failed_to_load_requesting_again"));
  EXPECT_EQ(ads().requests().size(), 2u);
  EXPECT_FALSE(HouseAdShown());
  Frame(0);
  m.ShowAvailableAds();
  EXPECT_TRUE(HouseAdShown());
}

TEST_F(AdsTest, TheConsentAnswerReachesTheRequestAndBothNetworks) {
  struct Case {
    std::optional<int> stored;
    const char* npa;
    const char* adColony;
    bool second;
  };
  // An absent answer counts like 1. The value 7 tells the two rules apart: the request's extra is
  // set only for 0, while the networks get consent only for 1, so 7 leaves the extra empty yet
  // refuses both networks.
  const Case cases[] = {
      {std::nullopt, "", "1", true}, {1, "", "1", true}, {0, "1", "0", false}, {7, "", "0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    engine().prefs().DeleteAll();
    if (c.stored) engine().prefs().SetInt("personalised_ads", *c.stored);
    // Every case needs a fresh start-up with its own stored answer, so the previous manager goes
    // first.
    if (manager_) manager_->gameObject().Destroy();
    manager_ = nullptr;
    Ready();
    // The platform outlives the managers and keeps earlier cases' requests, hence the last one.
    EXPECT_EQ(ads().requests().back().extras, (Extras{{"npa", c.npa}}));
    EXPECT_EQ(ads().adColonyConsent(), c.adColony);
    EXPECT_EQ(ads().adColonyConsentRequired(), true);
    EXPECT_EQ(ads().adColonyTestMode(), false);
    EXPECT_EQ(ads().secondNetworkConsent(), c.second);
  }
}

TEST_F(AdsTest, AnAdapterThatIsNotReadyGetsNoConsent) {
  ads().settings().adapters = {{"AdColonyMediationAdapter", engine::AdapterState::NotReady},
                               {"LabNetworkMediationAdapter", engine::AdapterState::Ready}};
  Ready();
  EXPECT_TRUE(Logged("Adapter: AdColonyMediationAdapter not ready."));
  // No value was passed at all, which differs from the "0" of a refusal. The other adapter is
  // ready and still gets its consent.
  EXPECT_EQ(ads().adColonyConsent(), std::nullopt);
  EXPECT_EQ(ads().secondNetworkConsent(), true);
}

TEST_F(AdsTest, ThePlatformsNamesAndMessagesAreLoggedEscaped) {
  ads().settings().adapters = {{"Ad\x1b[2JColony\nAdapter", engine::AdapterState::Ready},
                               {"Net\\work\xC2\x9B", engine::AdapterState::NotReady}};
  ads().settings().failToLoad = true;
  ads().settings().failMessage = "No\rfill\x07";
  Ready();
  EXPECT_TRUE(Logged("Adapter: Ad\\u001b[2JColony\\nAdapter is initialized."));
  EXPECT_TRUE(Logged("Adapter: Net\\\\work\\u009b not ready."));
  EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: No\\rfill\\u0007"));
}

}  // namespace
}  // namespace slidelab::servicestest
