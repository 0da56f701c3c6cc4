#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/services.h"
#include "platform/services/embedded_ads.h"
#include "platform/services/embedded_backend.h"
#include "platform/services/embedded_feedback.h"
#include "platform/services/frame_network_backend.h"
#include "platform/services/server_options.h"

#ifndef __EMSCRIPTEN__
#include "platform/services/network_backend.h"
#endif

namespace services {

// Every platform service on this machine, kept in the data folder (in memory without
// one); with a server, the backend also sends what it keeps there (see NetworkBackend).
// Set it on the engine with Engine::SetServices; it must go before the engine does (its
// workers post to the engine).
class EmbeddedServices final : public engine::Services {
 public:
  static constexpr const char* kDefaultStoreUrl =
      "https://play.google.com/store/apps/details?id=app.slidelab";

  // A server whose address is unusable is logged, and the game plays without one.
  EmbeddedServices(engine::Engine& engine, std::optional<std::filesystem::path> dataDir,
                   std::string storeUrl = kDefaultStoreUrl,
                   std::optional<ServerOptions> server = std::nullopt);
  ~EmbeddedServices() override;

  engine::BackendSuite& backend() override;
  engine::AdPlatform& ads() override { return ads_; }
  engine::FeedbackWidget& feedback() override { return feedback_; }
  engine::RatePrompt& ratePrompt() override { return rate_; }

  EmbeddedBackend& embeddedBackend() { return backend_; }
  EmbeddedAdPlatform& embeddedAds() { return ads_; }
  EmbeddedFeedback& embeddedFeedback() { return feedback_; }

  // The workers' work is done and its completions wait for the next frame; with a server,
  // what was asked of it is answered too (the replay's deterministic step).
  void Drain();
  // The engine is about to go: the workers finish what they have, and hand nothing more
  // to the engine.
  void Detach();
  bool hasServer() const;
  // Where the build has no threads: the server's backend, run by Drain on the frame thread.
  void UseServer(std::unique_ptr<FrameNetworkBackend> server);

 private:
  EmbeddedBackend backend_;
#ifndef __EMSCRIPTEN__
  std::unique_ptr<NetworkBackend> network_;  // after backend_, which it keeps its records in
#endif
  std::unique_ptr<FrameNetworkBackend> frameServer_;
  EmbeddedAdPlatform ads_;
  EmbeddedFeedback feedback_;
  EmbeddedRatePrompt rate_;
};

}  // namespace services
