/*
 * Remembers the requested sleep timeout and passes it on to the platform.
 */
#include "engine/screen.h"

#include "engine/platform.h"

namespace engine {

void Screen::SetSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
  platform_.SetSleepTimeout(timeout);
}

}  // namespace engine
