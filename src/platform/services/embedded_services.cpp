/*
 * Wires the local backend, ads, feedback and rating to one engine and picks which backend the game
 * talks to. A frame-run server comes first, then the threaded network backend where the platform
 * has one, then the local backend; feedback follows the same order.
 */
#include "platform/services/embedded_services.h"

namespace services {

EmbeddedServices::EmbeddedServices(engine::Engine& engine,
                                   std::optional<std::filesystem::path> dataDir,
                                   std::string storeUrl, std::optional<ServerOptions> server)
    : backend_(dataDir, engine.log(),
               [&engine](std::function<void()> task) { engine.Post(std::move(task)); }),
      ads_(engine, AdSettings::Load(dataDir, engine.log())),
      feedback_(engine,
                [this](const std::string& message, const std::vector<std::string>& labels) {
                  // Chosen at the time of sending, so a server given later through UseServer is
                  // used as well.
                  if (frameServer_) return frameServer_->SaveFeedback(message, labels);
#ifndef __EMSCRIPTEN__
                  if (network_) return network_->SaveFeedback(message, labels);
#endif
                  backend_.SaveFeedback(message, labels);
                }),
      rate_(engine, std::move(storeUrl)) {
  // From here on the local backend is complete, so leaving early still gives a working game.
  if (!server) return;
  auto address = ParseServerUrl(server->url);
  if (!address) {
    engine.log().Error(address.error() + "; the game plays without a server");
    return;
  }
#ifndef __EMSCRIPTEN__
  // Receives backend_ by reference and therefore has to be destroyed before it.
  network_ = std::make_unique<NetworkBackend>(
      backend_, dataDir, *server, address.value(), engine.log(),
      [&engine](std::function<void()> task) { engine.Post(std::move(task)); });
  engine.log().Info("backend: the game's server at " + server->url);
#endif
}

EmbeddedServices::~EmbeddedServices() = default;

void EmbeddedServices::UseServer(std::unique_ptr<FrameNetworkBackend> server) {
  frameServer_ = std::move(server);
}

engine::BackendSuite& EmbeddedServices::backend() {
  if (frameServer_) return *frameServer_;
#ifndef __EMSCRIPTEN__
  if (network_) return *network_;
#endif
  return backend_;
}

bool EmbeddedServices::hasServer() const {
  if (frameServer_) return true;
#ifndef __EMSCRIPTEN__
  return network_ != nullptr;
#else
  return false;
#endif
}

void EmbeddedServices::Drain() {
  backend_.Drain();
  if (frameServer_) frameServer_->Tick();
#ifndef __EMSCRIPTEN__
  if (network_) {
    network_->WaitUntilSettled();
    // A second time, for work the network backend may have queued locally while settling.
    backend_.Drain();
  }
#endif
}

void EmbeddedServices::Detach() {
  // The server side is cut off before the local backend it passes calls on to.
  if (frameServer_) frameServer_->Detach();
#ifndef __EMSCRIPTEN__
  if (network_) network_->Detach();
#endif
  backend_.Detach();
}

}  // namespace services
