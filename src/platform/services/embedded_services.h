#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/services.h"
#include "platform/services/embedded_ads.h"
#include "platform/services/embedded_backend.h"
#include "platform/services/embedded_feedback.h"

namespace services {

// Every platform service on this machine alone, kept in the data folder (in memory
// without one). Set it on the engine with Engine::SetServices; it must go before the
// engine does (its worker posts to the engine).
class EmbeddedServices final : public engine::Services {
 public:
  static constexpr const char* kDefaultStoreUrl =
      "https://play.google.com/store/apps/details?id=app.slidelab";

  EmbeddedServices(engine::Engine& engine, std::optional<std::filesystem::path> dataDir,
                   std::string storeUrl = kDefaultStoreUrl);

  engine::BackendSuite& backend() override { return backend_; }
  engine::AdPlatform& ads() override { return ads_; }
  engine::FeedbackWidget& feedback() override { return feedback_; }
  engine::RatePrompt& ratePrompt() override { return rate_; }

  EmbeddedBackend& embeddedBackend() { return backend_; }
  EmbeddedAdPlatform& embeddedAds() { return ads_; }
  EmbeddedFeedback& embeddedFeedback() { return feedback_; }

  // The worker's work is done and its completions wait for the next frame.
  void Drain() { backend_.Drain(); }
  // The engine is about to go: the worker finishes what it has, and hands nothing more to
  // the engine.
  void Detach() { backend_.Detach(); }

 private:
  EmbeddedBackend backend_;
  EmbeddedAdPlatform ads_;
  EmbeddedFeedback feedback_;
  EmbeddedRatePrompt rate_;
};

}  // namespace services
