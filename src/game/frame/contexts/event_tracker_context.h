#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_EVENT_TRACKER_COMPONENTS(X) \
  X(FLAG,     Destroyed,                     destroyed,                     DestroyedComponent)                     \
  X(LISTENER, EventTrackerDestroyedListener, eventTrackerDestroyedListener, EventTrackerDestroyedListenerComponent) \
  X(DATA,     FirebaseEvent,                 firebaseEvent,                 FirebaseEventComponent)
// clang-format on

ECS_DECLARE_CONTEXT(EventTracker, "EventTracker", SLIDELAB_EVENT_TRACKER_COMPONENTS)

}  // namespace slidelab
