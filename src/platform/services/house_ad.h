#pragma once

#include <functional>

#include "engine/engine.h"

namespace services {

// The house advertisement's window ("HouseAd"), above every scene until it is closed: the
// game's own promotion, laid out for the screen's shape and filling it, and the kit's close
// button ("HouseAd/BtnClose") in the top-right corner of the safe area. Meanwhile no touch
// and no back key reaches the game; the back key and the button both call `close`.
engine::SceneObject& BuildHouseAd(engine::Engine& engine, std::function<void()> close);

}  // namespace services
