#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace engine {

// The sprite by name, or null: a name without a sprite is logged once as an error
// ("Missing sprite: NAME") and the caller goes on without the picture.
const Sprite* FindSprite(Engine& engine, std::string_view name);

}  // namespace engine
