/*
 * Chains two asynchronous backend calls: a dependency check and, only if it reports Available, an
 * anonymous sign-in. The user id from the sign-in goes into the game configuration, where
 * FirebaseScoreSystem reads it. Either result of the check raises an analytics event.
 */
#include "game/services/check_firebase_compatible_system.h"

#include <string>

#include "game/services/analytics_events.h"

namespace slidelab {

CheckFirebaseCompatibleSystem::CheckFirebaseCompatibleSystem(Contexts& contexts,
                                                             engine::Engine& engine)
    : _contexts(contexts), _engine(engine) {}

CheckFirebaseCompatibleSystem::~CheckFirebaseCompatibleSystem() {
  *_alive = false;
}

void CheckFirebaseCompatibleSystem::Initialize() {
  _engine.services().backend().dependencies().CheckAndFixDependenciesAsync(
      [this, alive = _alive](engine::DependencyStatus status) {
        // Tested before any member is used, because this system may already be destroyed. The
        // lambda's own copy of the shared pointer keeps the flag readable after that.
        if (!*alive) return;
        if (status == engine::DependencyStatus::Available) {
          authenticateFirebase();
          RaiseAnalyticsEvent(_contexts.eventTracker, "fireb_dependencies_passed");
        } else {
          _engine.log().Error("Could not resolve all Firebase dependencies: " +
                              std::string(engine::ToString(status)));
          RaiseAnalyticsEvent(_contexts.eventTracker, "fireb_dependencies_failed");
        }
      });
}

void CheckFirebaseCompatibleSystem::authenticateFirebase() {
  _engine.services().backend().auth().SignInAnonymouslyAsync(
      [this, alive = _alive](const engine::SignInResult& result) {
        if (!*alive) return;
        engine::Log& log = _engine.log();
        switch (result.outcome) {
          case engine::SignInResult::Outcome::Succeeded:
            log.Info("firebase authenticateFirebase completed");
            // Without a game configuration the user id is dropped, though the sign-in itself has
            // succeeded. FirebaseScoreSystem writes nothing while the id is empty.
            if (_contexts.config.hasGameConfig() && _contexts.config.gameConfig().value) {
              _contexts.config.gameConfig().value->userId(result.userId);
            }
            break;
          case engine::SignInResult::Outcome::Failed:
            log.Info("firebase authenticateFirebase failed");
            log.Info("firebase " + result.message);
            break;
          case engine::SignInResult::Outcome::Cancelled:
            log.Info("firebase authenticateFirebase failed > " + result.message);
            break;
        }
      });
}

}  // namespace slidelab
