#pragma once

#include <string>

#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Raises an analytics event: a new EventTracker entity with the event's name, which the
// analytics sender picks up where it is scheduled.
inline void RaiseAnalyticsEvent(EventTrackerContext& context, std::string key) {
  context.CreateEntity().AddFirebaseEvent(std::move(key));
}

}  // namespace slidelab
