/*
 * Holds the shared logic of the services and a stand-alone set for an engine without a backend.
 * Remote configuration keeps three lists: a fetch fills one, Activate copies it over the active
 * one, and look-ups try the active list before the defaults. Database references gather child
 * names, which are checked only when a value is written, before the backend's Write sees them. The
 * offline set inherits both parts and answers requests with failures or not at all.
 */
#include "engine/services.h"

#include <algorithm>
#include <charconv>

#include "engine/engine.h"
#include "engine/escaped_text.h"

namespace engine {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableLocked:
      return "UnavailableLocked";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a number cast to the type.
  return "UnavailableOther";
}

// ---------------------------------------------------------------------------------------
// Remote configuration

namespace {

// A linear search in which the first of duplicate keys wins. The pointer leads into the list
// itself, so it must not be kept once that list is replaced.
const ConfigValue* FindIn(const ConfigValues& values, std::string_view key) {
  auto it =
      std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == key; });
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace

void RemoteConfig::SetDefaults(ConfigValues defaults) {
  defaults_ = std::move(defaults);
}

bool RemoteConfig::Activate() {
  if (!fetchedPending_) return false;
  // Replaces the whole active list, so a key that the new fetch lacks falls back to its default
  // rather than to its previously active value.
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

// Readers see nothing of these values until Activate. A second fetch before that replaces the
// first one entirely.
void RemoteConfig::SetFetched(ConfigValues values) {
  fetched_ = std::move(values);
  fetchedPending_ = true;
}

const ConfigValue* RemoteConfig::Default(std::string_view key) const {
  return FindIn(defaults_, key);
}

const ConfigValue* RemoteConfig::Find(std::string_view key) const {
  if (const ConfigValue* v = FindIn(active_, key)) return v;
  return FindIn(defaults_, key);
}

std::int64_t RemoteConfig::GetLong(std::string_view key) const {
  const ConfigValue* v = Find(key);
  if (!v) return 0;
  if (const auto* n = std::get_if<std::int64_t>(v)) return *n;
  const std::string& text = std::get<std::string>(*v);
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must fill the whole text and fit 64 bits: "42" reads 42, while "42x", " 42" and ""
  // read 0.
  return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

std::string RemoteConfig::GetString(std::string_view key) const {
  const ConfigValue* v = Find(key);
  if (!v) return {};
  if (const auto* n = std::get_if<std::int64_t>(v)) return std::to_string(*n);
  return std::get<std::string>(*v);
}

// ---------------------------------------------------------------------------------------
// Realtime database

DatabaseReference DatabaseReference::Child(std::string_view name) const {
  // Works on a copy, so one reference can serve as the base for several children. The name is not
  // checked until a write.
  auto path = path_;
  path.emplace_back(name);
  return {database_, std::move(path)};
}

void DatabaseReference::SetValueAsync(std::int64_t value) const {
  // A default-constructed reference has no database, and a write through it is dropped without a
  // log entry.
  if (database_) database_->SetValueAsync(path_, value);
}

// The result is worded to complete the log message "refused a path with ...".
std::string RealtimeDatabase::CheckPathSegment(std::string_view name) {
  if (name.empty()) return "an empty name";
  if (name == "." || name == "..") return "the name '" + std::string(name) + "'";
  for (const char c : name) {
    if (c == '/') return "a '/' in '" + Escaped(name) + "'";
    // Without the cast, bytes of UTF-8 text from 0x80 up would be negative where char is signed,
    // and would be taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character";
  }
  return {};
}

void RealtimeDatabase::SetValueAsync(const std::vector<std::string>& path, std::int64_t value) {
  // This is the path of RootReference itself, before any Child call.
  if (path.empty()) {
    log_.Error("realtime database: refused to write at the root");
    return;
  }
  // All names are checked before Write is called, so a backend gets at least one name and no
  // refused ones.
  for (const std::string& name : path) {
    if (auto why = CheckPathSegment(name); !why.empty()) {
      log_.Error("realtime database: refused a path with " + why);
      return;
    }
  }
  Write(path, value);
}

// ---------------------------------------------------------------------------------------
// Offline services

namespace {

// One object plays every role, and each accessor returns it as a different interface. Only
// Services is a public base, so callers reach the others through the accessors.
class OfflineServices final : public Services,
                              BackendSuite,
                              Analytics,
                              RemoteConfig,
                              DependencyCheck,
                              Authentication,
                              RealtimeDatabase,
                              AdPlatform,
                              FeedbackWidget,
                              RatePrompt {
 public:
  explicit OfflineServices(Engine& engine) : RealtimeDatabase(engine.log()), engine_(engine) {}

  BackendSuite& backend() override { return *this; }
  AdPlatform& ads() override { return *this; }
  FeedbackWidget& feedback() override { return *this; }
  RatePrompt& ratePrompt() override { return *this; }

  Analytics& analytics() override { return *this; }
  RemoteConfig& remoteConfig() override { return *this; }
  DependencyCheck& dependencies() override { return *this; }
  Authentication& auth() override { return *this; }
  RealtimeDatabase& database() override { return *this; }

  void LogEvent(std::string_view) override {}
  void FetchAsync(std::chrono::seconds, std::function<void(Status)> done) override {
    // Posted rather than called here, because a handler must not run inside the call that started
    // it. SetFetched is not called, so Activate keeps returning false.
    engine_.Post([done = std::move(done)] { done(Error{"no backend"}); });
  }
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
    engine_.Post([done = std::move(done)] { done(DependencyStatus::UnavailableOther); });
  }
  void SignInAnonymouslyAsync(std::function<void(const SignInResult&)> done) override {
    engine_.Post([done = std::move(done)] {
      done({SignInResult::Outcome::Failed, {}, "no backend"});
    });
  }
  // Paths have been checked by now, so a bad one is logged even offline.
  void Write(const std::vector<std::string>&, std::int64_t) override {}

  void Initialize(std::function<void(const std::vector<AdapterStatus>&)>) override {}
  // Callers must be ready for null here.
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
    return nullptr;
  }
  void SetAdColonyConsent(const std::string&) override {}
  void SetAdColonyConsentRequired(bool) override {}
  void SetAdColonyTestMode(bool) override {}
  void SetSecondNetworkConsent(bool) override {}

  void SetLabels(std::vector<std::string>) override {}
  void Show() override {}
  void RequestReview() override {}

 private:
  Engine& engine_;
};

}  // namespace

std::unique_ptr<Services> MakeOfflineServices(Engine& engine) {
  return std::make_unique<OfflineServices>(engine);
}

}  // namespace engine
