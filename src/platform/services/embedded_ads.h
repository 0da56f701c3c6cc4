#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/services.h"

namespace services {

// How the embedded ad platform behaves, from "ads_settings.json" in the data folder:
//   {"adapters": [{"name": "AdColonyMediationAdapter", "state": 1}, ...],
//    "loadDelay": 1.0, "failToLoad": false, "failMessage": "No fill"}
// Every key is optional; a file that cannot be read is logged and leaves the defaults.
struct AdSettings {
  static constexpr const char* kFileName = "ads_settings.json";

  std::vector<engine::AdapterStatus> adapters{
      {"AdColonyMediationAdapter", engine::AdapterState::Ready},
      {"LabNetworkMediationAdapter", engine::AdapterState::Ready}};
  // Seconds of game time from a load to its outcome.
  float loadDelay = 1.0f;
  bool failToLoad = false;
  std::string failMessage = "No fill";

  static AdSettings Load(const std::optional<std::filesystem::path>& dataDir, engine::Log& log);
};

// An ad platform with no network: initialisation reports the configured adapters in the
// next frame; an interstitial loads (or fails) after the configured delay and is shown as a
// full-screen house advertisement for the game itself ("HouseAd", see house_ad.h) with a
// close button ("HouseAd/BtnClose") that raises "closed".
class EmbeddedAdPlatform final : public engine::AdPlatform {
 public:
  EmbeddedAdPlatform(engine::Engine& engine, AdSettings settings);

  void Initialize(std::function<void(const std::vector<engine::AdapterStatus>&)> done) override;
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  void SetAdColonyConsent(const std::string& consent) override { adColonyConsent_ = consent; }
  void SetAdColonyConsentRequired(bool required) override { adColonyConsentRequired_ = required; }
  void SetAdColonyTestMode(bool testMode) override { adColonyTestMode_ = testMode; }
  void SetSecondNetworkConsent(bool consent) override { secondNetworkConsent_ = consent; }

  // What the game told the networks and asked for, for tests and curious players.
  const std::optional<std::string>& adColonyConsent() const { return adColonyConsent_; }
  std::optional<bool> adColonyConsentRequired() const { return adColonyConsentRequired_; }
  std::optional<bool> adColonyTestMode() const { return adColonyTestMode_; }
  std::optional<bool> secondNetworkConsent() const { return secondNetworkConsent_; }
  const std::vector<engine::AdRequest>& requests() const { return requests_; }
  int shownCount() const { return shown_; }
  AdSettings& settings() { return settings_; }

 private:
  friend class EmbeddedInterstitial;

  engine::Engine& engine_;
  AdSettings settings_;
  std::optional<std::string> adColonyConsent_;
  std::optional<bool> adColonyConsentRequired_;
  std::optional<bool> adColonyTestMode_;
  std::optional<bool> secondNetworkConsent_;
  std::vector<engine::AdRequest> requests_;
  int shown_ = 0;
};

}  // namespace services
