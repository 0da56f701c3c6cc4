/*
 * Plays the part of an ad network inside the game, driven by settings read from a JSON file. An
 * interstitial records each load request, waits out the delay on the engine's tweens, then turns
 * loaded or reports failure. Show puts up the house ad, and the player's close takes it down and
 * calls the closed handler. Callbacks hold the ad's state only weakly and check it before acting.
 */
#include "platform/services/embedded_ads.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/file_text.h"
#include "platform/services/house_ad.h"

namespace services {

// All or nothing: a wrong value discards the keys already read as well. With loadDelay 2 and a
// text for failToLoad, the delay is 1.0 again. A missing file gives the defaults without a
// warning.
AdSettings AdSettings::Load(const std::optional<std::filesystem::path>& dataDir, engine::Log& log) {
  AdSettings settings;
  if (!dataDir) return settings;
  const auto read = engine::ReadFileText(*dataDir / kFileName, engine::kSettingsFileLimit);
  if (read.missing()) return settings;
  auto fail = [&](const std::string& why) {
    log.Warning(std::string("ad platform: ") + kFileName + " " + why + "; the defaults serve");
    return AdSettings{};
  };
  if (!read) return fail("cannot be read: it " + read.reason);
  // With exceptions turned off, a syntax error comes back as a discarded value.
  const auto json = nlohmann::json::parse(read.text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("is not a JSON object");
  try {
    if (json.contains("adapters")) {
      // The listed adapters replace the defaults, so an empty array leaves none.
      settings.adapters.clear();
      for (const auto& a : json.at("adapters")) {
        // Only the states the platform knows: a float or a wide integer would not convert.
        const auto& state = a.at("state");
        if (!state.is_number_integer() || (state != 0 && state != 1)) {
          return fail("holds an adapter state other than 0 or 1");
        }
        settings.adapters.push_back(
            {a.at("name").get<std::string>(), static_cast<engine::AdapterState>(state.get<int>())});
      }
    }
    if (json.contains("loadDelay")) {
      // Checked by hand because the library would convert true to 1.0 without an error.
      if (!json.at("loadDelay").is_number()) return fail("holds a loadDelay that is no number");
      settings.loadDelay = json.at("loadDelay").get<float>();
    }
    if (json.contains("failToLoad")) settings.failToLoad = json.at("failToLoad").get<bool>();
    if (json.contains("failMessage"))
      settings.failMessage = json.at("failMessage").get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("holds a wrong value (") + e.what() + ")");
  }
  // A delay beyond the float range reads as infinite, and the ad would never load.
  if (!(settings.loadDelay >= 0)) return fail("holds a negative loadDelay");
  if (!std::isfinite(settings.loadDelay)) return fail("holds a loadDelay out of range");
  return settings;
}

EmbeddedAdPlatform::EmbeddedAdPlatform(engine::Engine& engine, AdSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

void EmbeddedAdPlatform::Initialize(
    std::function<void(const std::vector<engine::AdapterStatus>&)> done) {
  // The list is copied now, so a change through settings() before the posted call runs does not
  // alter the answer.
  engine_.Post([done = std::move(done), adapters = settings_.adapters] { done(adapters); });
}

// The ad's state is shared with its pending load and its close button, which may outlive
// the ad object: after Destroy they find it dead and do nothing.
class EmbeddedInterstitial final : public engine::InterstitialAd {
 public:
  EmbeddedInterstitial(EmbeddedAdPlatform& platform, std::string adUnitId)
      : state_(std::make_shared<State>(platform, std::move(adUnitId))) {}
  ~EmbeddedInterstitial() override { Destroy(); }

  // A new load makes a loaded ad unready until its delay ends. Loads are not joined: two calls run
  // two delays, each with its own outcome.
  void LoadAd(const engine::AdRequest& request) override {
    State& s = *state_;
    if (s.destroyed) return;
    s.platform.requests_.push_back(request);
    s.loaded = false;
    std::weak_ptr<State> weak = state_;
    s.platform.engine_.tweens().Delay(s.platform.settings_.loadDelay, [weak] {
      auto state = weak.lock();
      if (!state || state->destroyed) return;
      // Read when the delay ends, so a change through settings() during the wait still decides the
      // outcome; loadDelay was fixed at the start.
      if (state->platform.settings_.failToLoad) {
        // Destroy clears onFailed, so calling the member directly could free the function while it
        // runs.
        auto handler = state->onFailed;  // the handler may destroy the ad
        if (handler) handler(state->platform.settings_.failMessage);
      } else {
        state->loaded = true;
      }
    });
  }

  bool IsLoaded() const override { return !state_->destroyed && state_->loaded; }

  // One load pays for one showing: loaded is cleared here, and a call while an ad is up does
  // nothing.
  void Show() override {
    State& s = *state_;
    if (!IsLoaded() || s.shownObject) return;
    s.loaded = false;
    ++s.platform.shown_;
    s.shownObject = BuildHouseAd(s.platform.engine_, state_);
  }

  // Final, since destroyed is never reset, and harmless to repeat, as the destructor does. The
  // handlers go first, so taking down a shown ad this way does not raise "closed".
  void Destroy() override {
    State& s = *state_;
    s.destroyed = true;
    s.onFailed = nullptr;
    s.onClosed = nullptr;
    if (s.shownObject) s.shownObject->Destroy();
    s.shownObject = nullptr;
  }

  void OnAdFailedToLoad(std::function<void(const std::string&)> handler) override {
    state_->onFailed = std::move(handler);
  }
  void OnAdClosed(std::function<void()> handler) override { state_->onClosed = std::move(handler); }

 private:
  struct State {
    State(EmbeddedAdPlatform& p, std::string id) : platform(p), adUnitId(std::move(id)) {}
    // Held by reference, so the platform and its engine must outlive the ad.
    EmbeddedAdPlatform& platform;
    std::string adUnitId;
    bool loaded = false;
    bool destroyed = false;
    // Not owned; Close, Destroy and ShownMarker each set it to null so that it does not dangle.
    engine::SceneObject* shownObject = nullptr;
    std::function<void(const std::string&)> onFailed;
    std::function<void()> onClosed;
  };

  // Forgets the shown object when it goes, however it goes.
  class ShownMarker final : public engine::Behaviour {
   public:
    explicit ShownMarker(std::weak_ptr<State> state) : state_(std::move(state)) {}

   protected:
    void OnDestroy() override {
      // The comparison keeps a late OnDestroy of an old object from clearing the pointer to a
      // newer one.
      if (auto s = state_.lock(); s && s->shownObject == &gameObject()) s->shownObject = nullptr;
    }

   private:
    std::weak_ptr<State> state_;
  };

  // What the player's close (the button or the back key) does.
  static void Close(const std::weak_ptr<State>& weak) {
    auto s = weak.lock();
    if (!s || s->destroyed || !s->shownObject) return;
    s->shownObject->Destroy();
    s->shownObject = nullptr;
    auto handler = s->onClosed;  // the handler may destroy the ad
    if (handler) handler();
  }

  static engine::SceneObject* BuildHouseAd(engine::Engine& engine,
                                           const std::shared_ptr<State>& state) {
    std::weak_ptr<State> weak = state;
    // Qualified because this function hides the free one of the same name.
    auto& root = services::BuildHouseAd(engine, [weak] { Close(weak); });
    // If the scene removes the ad without Close, this only clears the pointer; onClosed is not
    // called.
    root.AddComponent<ShownMarker>(state);
    return &root;
  }

  std::shared_ptr<State> state_;
};

std::unique_ptr<engine::InterstitialAd> EmbeddedAdPlatform::CreateInterstitial(
    const std::string& adUnitId) {
  return std::make_unique<EmbeddedInterstitial>(*this, adUnitId);
}

}  // namespace services
