/*
 * Drains the raised analytics events in batches, sending each key to the backend and flagging its
 * entity destroyed, which Filter then rejects.
 */
#include "game/services/firebase_event_track_system.h"

#include <exception>

namespace slidelab {

FirebaseEventTrackSystem::FirebaseEventTrackSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<EventTrackerEntity>(
          contexts.eventTracker,
          {ecs::Trigger{EventTrackerMatcher::FirebaseEvent(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine) {}

void FirebaseEventTrackSystem::Execute(std::vector<EventTrackerEntity*>& entities) {
  for (EventTrackerEntity* e : entities) {
    if (e->hasFirebaseEvent() && !e->firebaseEvent().key.empty()) {
      // Caught per event, so one failed send neither stops the rest of the batch nor skips the
      // destroyed flag.
      try {
        _engine.services().backend().analytics().LogEvent(e->firebaseEvent().key);
      } catch (const std::exception& failure) {
        _engine.log().Error(failure.what());
      }
    }
    e->isDestroyed(true);
  }
}

}  // namespace slidelab
