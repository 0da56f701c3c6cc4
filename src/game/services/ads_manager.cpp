/*
 * Runs the interstitial ads as a cycle driven by platform callbacks. Start initialises the
 * platform, whose answer passes on the player's consent and then requests the first ad; closing an
 * ad requests the next, while a failed load waits for the next occasion to try again.
 * ShowAvailableAds is the gate game code calls, and it shows an ad only when initialisation,
 * interval, level and loading all permit. The callbacks share a flag that OnDestroy clears, so
 * late answers leave a destroyed manager alone.
 */
#include "game/services/ads_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/escaped_text.h"
#include "game/frame/config_constants.h"
#include "game/frame/contexts/contexts.h"
#include "game/services/analytics_events.h"

namespace slidelab {

AdsManager* AdsManager::_instance = nullptr;

// Throws rather than returning null; ShowAvailableAdsGuarded turns that into log entries.
AdsManager& AdsManager::GetInstance() {
  if (!_instance) throw std::runtime_error("AdsManager: the scene has no ads manager");
  return *_instance;
}

void AdsManager::Awake() {
  // The first manager to awake keeps the place; a second one leaves it untouched.
  if (!_instance) {
    _instance = this;
    engine().log().Info("AdsManager instance: " + gameObject().name);
  }
}

void AdsManager::Start() {
  RequestInterstitialFromMediation();
}

void AdsManager::OnDestroy() {
  *_alive = false;
  DestroyInterstitial();
  // Only the registered manager clears the pointer, so destroying a second one does not unregister
  // the first.
  if (_instance == this) _instance = nullptr;
}

engine::AdPlatform& AdsManager::platform() {
  return engine().services().ads();
}

// Reads 1, personalised, while the player has stored no choice.
int AdsManager::PersonalisedAds() {
  return engine().prefs().GetInt(ConfigConstants::PREFS_PERSONALISED_ADS, 1);
}

void AdsManager::DestroyInterstitial() {
  if (_interstitial) _interstitial->Destroy();
  _interstitial.reset();
}

void AdsManager::RequestInterstitialFromMediation() {
  // The lambda holds its own share of the flag, so the flag can still be read after the manager is
  // gone. It must be tested before any member is touched.
  platform().Initialize([this, alive = _alive](const std::vector<engine::AdapterStatus>& map) {
    if (!*alive) return;
    for (const engine::AdapterStatus& adapter : map) {
      // The platform's texts (its names, its messages) may come from a file: logged escaped.
      if (adapter.state == engine::AdapterState::NotReady) {
        engine().log().Info("Adapter: " + engine::Escaped(adapter.name) + " not ready.");
      } else if (adapter.state == engine::AdapterState::Ready) {
        engine().log().Info("Adapter: " + engine::Escaped(adapter.name) + " is initialized.");
        std::string lower = adapter.name;
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // An empty tag would be found in every name, hence the extra test in the second branch.
        // The tag itself is not lowered, so it has to be written in lower case to match.
        if (lower.find("adcolony") != std::string::npos) {
          InitAdcolony();
        } else if (!secondNetworkTag.empty() && lower.find(secondNetworkTag) != std::string::npos) {
          InitSecondNetwork();
        }
      }
    }
    // Comes after the loop so that the networks have their consent before the first ad is
    // requested.
    _initCompleted = true;
    RequestInterstitial();
  });
}

void AdsManager::InitAdcolony() {
  engine().log().Info("InitAdcolony now");
  const int consent = PersonalisedAds();
  platform().SetAdColonyConsent(consent == 1 ? "1" : "0");
  platform().SetAdColonyConsentRequired(true);
  platform().SetAdColonyTestMode(false);
}

void AdsManager::InitSecondNetwork() {
  engine().log().Info("InitSecondNetwork now");
  platform().SetSecondNetworkConsent(PersonalisedAds() == 1);
}

void AdsManager::RequestInterstitial() {
  const int consent = PersonalisedAds();
  _interstitial = platform().CreateInterstitial(adUnitId);
  if (_interstitial) {
    engine::AdRequest request;
    request.extras.emplace_back("npa", consent == 0 ? "1" : "");
    _interstitial->LoadAd(request);
    _interstitial->OnAdFailedToLoad([this, alive = _alive](const std::string& message) {
      if (*alive) HandleOnAdFailedToLoad(message);
    });
    _interstitial->OnAdClosed([this, alive = _alive] {
      if (*alive) HandleOnAdClosed();
    });
  }
  _failedToLoad = false;
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
  engine().log().Info("HandleFailedToReceiveAd event received with message: " +
                      engine::Escaped(message));
  // No retry happens here; the flag makes the next ShowAvailableAds call request a new ad.
  _failedToLoad = true;
  DestroyInterstitial();
}

void AdsManager::HandleOnAdClosed() {
  engine().log().Info("HandleAdClosed event received");
  DestroyInterstitial();
  RequestInterstitial();
}

bool AdsManager::WithinInterval() {
  const float now = engine().time().time();
  // The starting value of -100000 makes the first difference huge: at 5 seconds it is 100005, so
  // an ordinary interval does not hold back the first ad.
  const float diff = now - _lastAdsOpenedAtSecs;
  const std::int64_t interval = engine().services().backend().remoteConfig().GetLong(
      ConfigConstants::FIREBASE_CONFIG_ADS_RESET_INTERVAL);
  engine().log().Info("Ads Interval: " + std::to_string(interval) +
                      " and different in Secs: " + std::to_string(diff));
  // With an interval of 300 and an ad opened at 100, a call at 250 gives 150 and is held back; at
  // 400 the difference equals the interval and passes.
  return diff < static_cast<float>(interval);
}

bool AdsManager::WhitelistLevel() {
  GameContext& game = Contexts::sharedInstance().game;
  if (!game.hasLevel()) throw std::runtime_error("AdsManager: there is no current level");
  const int level = ToInt(game.level().value);
  return (level >= 101 && level <= 105) || level == 201;
}

void AdsManager::ShowAvailableAds() {
  EventTrackerContext& events = Contexts::sharedInstance().eventTracker;
  if (!_initCompleted) {
    RaiseAnalyticsEvent(events, "ads_failed_to_initialise");
    engine().log().Info("Ads failed to initialise");
    return;
  }
  // The level is looked up only once the interval has passed, so the exception for a missing level
  // can arise only then.
  if (WithinInterval() || WhitelistLevel()) {
    engine().log().Info("Ads within interval. Skipping it now.");
    return;
  }
  if (_failedToLoad) {
    RequestInterstitial();
    RaiseAnalyticsEvent(events, "ads_failed_to_load_requesting_again");
    return;
  }
  if (_interstitial && _interstitial->IsLoaded()) {
    _interstitial->Show();
    RaiseAnalyticsEvent(events, "show_ads");
    // Stamped only when an ad is shown; skipped occasions do not restart the interval.
    _lastAdsOpenedAtSecs = engine().time().time();
  }
}

// Takes the log as a parameter because the failure may be that there is no manager to get one
// from.
void ShowAvailableAdsGuarded(engine::Log& log) {
  try {
    AdsManager::GetInstance().ShowAvailableAds();
  } catch (const std::exception& e) {
    log.Info("AdsManager.ShowAvailableAds crash exception");
    log.Error(e.what());
  }
}

}  // namespace slidelab
