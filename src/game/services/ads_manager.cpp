#include "game/services/ads_manager.h"

#include <exception>
#include <stdexcept>

namespace slidelab {

AdsManager* AdsManager::instance_ = nullptr;

AdsManager& AdsManager::GetInstance() {
  if (!instance_) throw std::runtime_error("AdsManager: the scene has no ads manager");
  return *instance_;
}

void AdsManager::Awake() {
  instance_ = this;
}

void AdsManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void ShowAvailableAdsGuarded(engine::Log& log) {
  try {
    AdsManager::GetInstance().ShowAvailableAds();
  } catch (const std::exception& e) {
    log.Info("AdsManager.ShowAvailableAds crash exception");
    log.Error(e.what());
  }
}

}  // namespace slidelab
