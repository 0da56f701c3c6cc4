#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/result.h"

namespace engine {

class Log;

// The platform services a game may ask for: a backend suite (analytics, remote
// configuration, a dependency check, anonymous sign-in, a realtime database), an ad
// platform, a feedback widget and a rate prompt. Every call comes from the frame thread,
// and every completion handler runs on the frame thread in a later frame, never inside
// the call that started it.

// The state of the backend's prerequisites; 0 means available.
enum class DependencyStatus {
  Available = 0,
  UnavailableInvalid,     // the store is not what it should be (a file that is no database)
  UnavailableLocked,      // another process holds the store
  UnavailablePermission,  // the store cannot be created or written
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Not awaited; a failure is the backend's to report.
  virtual void LogEvent(std::string_view name) = 0;
};

using ConfigValue = std::variant<std::int64_t, std::string>;
using ConfigValues = std::vector<std::pair<std::string, ConfigValue>>;

// Defaults set by the game, overlaid by the values of the last activated fetch.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  void SetDefaults(ConfigValues defaults);
  // Fetched values newer than `cacheExpiry` are kept; otherwise they are fetched again.
  // `done` gets an error when the fetch failed (the values fetched before stay).
  virtual void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(Status)> done) = 0;
  // Applies the fetched values; false when there was nothing new to apply.
  bool Activate();
  // A missing key reads 0 and ""; a text that is no whole number reads 0.
  std::int64_t GetLong(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  // The defaults' kinds, for a backend that checks what it fetched.
  const ConfigValue* Default(std::string_view key) const;
  const ConfigValues& defaults() const { return defaults_; }

 protected:
  // Frame thread: the values a finished fetch brought.
  void SetFetched(ConfigValues values);

 private:
  const ConfigValue* Find(std::string_view key) const;

  ConfigValues defaults_;
  ConfigValues active_;
  ConfigValues fetched_;
  bool fetchedPending_ = false;
};

class DependencyCheck {
 public:
  virtual ~DependencyCheck() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

struct SignInResult {
  enum class Outcome { Succeeded, Failed, Cancelled };
  Outcome outcome = Outcome::Failed;
  std::string userId;   // when it succeeded
  std::string message;  // why not
};

class Authentication {
 public:
  virtual ~Authentication() = default;
  virtual void SignInAnonymouslyAsync(std::function<void(const SignInResult&)> done) = 0;
};

class RealtimeDatabase;

// A place in the realtime database: the root and a path of child names.
class DatabaseReference {
 public:
  DatabaseReference() = default;
  DatabaseReference Child(std::string_view name) const;
  // Not awaited. A path that would not name one place is refused (see RealtimeDatabase).
  void SetValueAsync(std::int64_t value) const;
  const std::vector<std::string>& path() const { return path_; }

 private:
  friend class RealtimeDatabase;
  DatabaseReference(RealtimeDatabase* database, std::vector<std::string> path)
      : database_(database), path_(std::move(path)) {}

  RealtimeDatabase* database_ = nullptr;
  std::vector<std::string> path_;
};

// Integer values by path. A path is written only when every child name is a plain name:
// not empty, not "." or "..", without '/' and without control characters. Anything else is
// refused with an error in the log and nothing is written.
class RealtimeDatabase {
 public:
  explicit RealtimeDatabase(Log& log) : log_(log) {}
  virtual ~RealtimeDatabase() = default;

  DatabaseReference RootReference() { return {this, {}}; }
  void SetValueAsync(const std::vector<std::string>& path, std::int64_t value);

  // Empty when the name may be part of a path, else why not.
  static std::string CheckPathSegment(std::string_view name);

 protected:
  virtual void Write(const std::vector<std::string>& path, std::int64_t value) = 0;

 private:
  Log& log_;
};

// Where the player's best on a level stands among every player's best.
struct LeaderboardStanding {
  int moves = 0;  // the player's best
  std::int64_t players = 0;
  std::int64_t playersMore = 0;  // players whose best took more moves
  std::int64_t playersSame = 0;
  std::int64_t playersFewer = 0;
};

// Online scores compared, where a server keeps them.
class Leaderboards {
 public:
  virtual ~Leaderboards() = default;
  // `level` as the scores name it ("LEVEL_1_1"). `done` gets nothing when the server does
  // not answer or knows no score of the player's there.
  virtual void StandingAsync(std::string_view level,
                             std::function<void(std::optional<LeaderboardStanding>)> done) = 0;
};

class BackendSuite {
 public:
  virtual ~BackendSuite() = default;
  virtual Analytics& analytics() = 0;
  virtual RemoteConfig& remoteConfig() = 0;
  virtual DependencyCheck& dependencies() = 0;
  virtual Authentication& auth() = 0;
  virtual RealtimeDatabase& database() = 0;
  // None where the scores stay on this machine.
  virtual Leaderboards* leaderboards() { return nullptr; }
};

// --- Advertising -------------------------------------------------------------------------

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
};

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
};

// One interstitial ad. Its events run on the frame thread; a handler may destroy the ad.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // No event is raised after this.
  virtual void Destroy() = 0;
  virtual void OnAdFailedToLoad(std::function<void(const std::string& message)> handler) = 0;
  virtual void OnAdClosed(std::function<void()> handler) = 0;
};

class AdPlatform {
 public:
  virtual ~AdPlatform() = default;
  // `done` runs once, with the mediation adapters in the platform's order.
  virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The AdColony network.
  virtual void SetAdColonyConsent(const std::string& consent) = 0;
  virtual void SetAdColonyConsentRequired(bool required) = 0;
  virtual void SetAdColonyTestMode(bool testMode) = 0;
  // The second mediated network.
  virtual void SetSecondNetworkConsent(bool consent) = 0;
};

// --- Feedback and rating -----------------------------------------------------------------

class FeedbackWidget {
 public:
  virtual ~FeedbackWidget() = default;
  // Attached to every message sent.
  virtual void SetLabels(std::vector<std::string> labels) = 0;
  virtual void Show() = 0;
};

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  virtual void RequestReview() = 0;
};

// All of them together, as the engine hands them to the game.
class Services {
 public:
  virtual ~Services() = default;
  virtual BackendSuite& backend() = 0;
  virtual AdPlatform& ads() = 0;
  virtual FeedbackWidget& feedback() = 0;
  virtual RatePrompt& ratePrompt() = 0;
};

class Engine;
// Services for an engine that was given none: analytics and writes go nowhere, the
// dependency check reports UnavailableOther, sign-in fails, the remote configuration keeps
// its defaults, the ad platform never finishes initialising.
std::unique_ptr<Services> MakeOfflineServices(Engine& engine);

}  // namespace engine
