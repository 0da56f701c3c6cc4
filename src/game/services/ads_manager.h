#pragma once

#include "engine/behaviour.h"
#include "engine/log.h"

namespace slidelab {

// The interstitial ads of the scene. Until the ad platform is wired, a scene may carry one
// that shows nothing; without one, GetInstance fails.
class AdsManager : public engine::Behaviour {
 public:
  // The scene's ads manager; fails when the scene has none.
  static AdsManager& GetInstance();

  // Shows an interstitial ad when one is due.
  virtual void ShowAvailableAds() {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static AdsManager* instance_;
};

// Offers an ad after a level change. A failure never stops the caller: it is logged
// ("AdsManager.ShowAvailableAds crash exception" and the failure as an error).
void ShowAvailableAdsGuarded(engine::Log& log);

}  // namespace slidelab
