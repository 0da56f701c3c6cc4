/*
 * Installs local defaults, then fetches and activates the remote values that the ads interval and
 * the online scores depend on.
 */
#include "game/services/remote_config_manager.h"

#include <string>

#include "engine/engine.h"
#include "game/frame/config_constants.h"
#include "game/frame/contexts/contexts.h"
#include "game/services/analytics_events.h"

namespace slidelab {

void RemoteConfigManager::InitDefaults() {
  // Set before the fetch starts, so readers have values meanwhile: an ads interval of 5 seconds
  // and online scores switched off.
  engine().services().backend().remoteConfig().SetDefaults(
      {{ConfigConstants::FIREBASE_CONFIG_ADS_RESET_INTERVAL, std::int64_t{5}},
       {ConfigConstants::FIREBASE_CONFIG_REAL_TIME_DB_ENABLED, std::string("false")}});
  engine().log().Info("Firebase Remote Config Start Fetching");
  FetchRemoteConfigAsync();
}

void RemoteConfigManager::FetchRemoteConfigAsync() {
  engine().services().backend().remoteConfig().FetchAsync(
      std::chrono::seconds(kCacheExpirySeconds), [this, alive = _alive](engine::Status task) {
        if (*alive) FetchComplete(task);
      });
}

// Ignores the status, so a failed fetch also activates, logs and raises the completed event. The
// interval is read after Activate, so the log shows the value now in force.
void RemoteConfigManager::FetchComplete(const engine::Status&) {
  engine::RemoteConfig& config = engine().services().backend().remoteConfig();
  config.Activate();
  engine().log().Info("Firebase Remote Config Fetch Completed");
  engine().log().Info(
      "Firebase Remote Config Fetch Completed Check Reset > " +
      std::to_string(config.GetLong(ConfigConstants::FIREBASE_CONFIG_ADS_RESET_INTERVAL)));
  RaiseAnalyticsEvent(Contexts::sharedInstance().eventTracker,
                      "firebase_remote_config_fetch_completed");
}

}  // namespace slidelab
