#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/analytics_events.h"
#include "game/services/firebase_event_track_system.h"
#include "game/views/view_test_world.h"
#include "platform/services/embedded_services.h"

namespace slidelab::servicestest {

// The game's side over the embedded services (in memory unless given a folder). The worker
// is drained before every frame, as the replay does, so answers arrive in the next frame.
class ServicesWorld : public viewtest::ViewWorld {
 protected:
  explicit ServicesWorld(std::optional<std::filesystem::path> dataDir = std::nullopt) {
    services_ = std::make_unique<services::EmbeddedServices>(engine(), std::move(dataDir));
    engine().SetServices(services_.get());
    services_->embeddedBackend().RecordSentEvents(true);
  }
  ~ServicesWorld() override {
    engine().SetServices(nullptr);
    services_->Detach();
    services_.reset();
  }

  void Frame(float dt = 1.0f / 60) {
    services_->Drain();
    engine().Step(dt);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The analytics sender, as the menu and board schedules have it.
  void AddAnalytics() {
    AddSchedule([](ecs::Feature& s, Contexts& c, engine::Engine& e) {
      s.Add<FirebaseEventTrackSystem>(c, e);
    });
  }
  const std::vector<std::string>& Sent() { return services_->embeddedBackend().sentEvents(); }
  // Raised and not yet sent.
  std::vector<std::string> Raised() {
    std::vector<std::string> names;
    for (EventTrackerEntity* e : contexts().eventTracker.GetEntities()) {
      if (e->hasFirebaseEvent() && !e->isDestroyed()) names.push_back(e->firebaseEvent().key);
    }
    return names;
  }
  services::EmbeddedAdPlatform& ads() { return services_->embeddedAds(); }
  engine::RemoteConfig& remoteConfig() { return services_->backend().remoteConfig(); }

  std::unique_ptr<services::EmbeddedServices> services_;
};

}  // namespace slidelab::servicestest
