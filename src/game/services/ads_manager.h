#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/services.h"

namespace slidelab {

// The scene's interstitial ads: initialises the ad platform with its mediation adapters,
// passes the player's consent to the two networks, keeps one ad loaded and decides at each
// occasion whether it may be shown.
class AdsManager : public engine::Behaviour {
 public:
  // Scene data.
  std::string adUnitId = "slidelab-interstitial";
  // Matched against the lower-cased adapter names.
  std::string secondNetworkTag = "labnetwork";

  // The scene's ads manager; fails when the scene has none.
  static AdsManager& GetInstance();

  // Offers an ad now (the show policy). Virtual for tests that only count occasions.
  virtual void ShowAvailableAds();

  void RequestInterstitialFromMediation();
  void RequestInterstitial();
  void InitAdcolony();
  void InitSecondNetwork();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdClosed();
  bool WithinInterval();
  bool WhitelistLevel();

  // For tests and the dump.
  bool initCompleted() const { return _initCompleted; }
  bool failedToLoad() const { return _failedToLoad; }
  float lastAdsOpenedAtSecs() const { return _lastAdsOpenedAtSecs; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DestroyInterstitial();
  engine::AdPlatform& platform();
  int PersonalisedAds();

  static AdsManager* _instance;
  std::unique_ptr<engine::InterstitialAd> _interstitial;
  bool _failedToLoad = false;
  float _lastAdsOpenedAtSecs = -100000.0f;
  bool _initCompleted = false;
  // The platform answers in a later frame; by then this manager may be gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Offers an ad after a level change. A failure never stops the caller: it is logged
// ("AdsManager.ShowAvailableAds crash exception" and the failure as an error).
void ShowAvailableAdsGuarded(engine::Log& log);

}  // namespace slidelab
