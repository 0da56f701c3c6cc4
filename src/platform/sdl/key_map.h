#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input.h"

namespace sdl {

// The game's key for a key of the desktop keyboard, with Shift and Ctrl as held; none for a
// key the game does not use. Letters go by the key's meaning on the layout (the U of an
// AZERTY keyboard is U), Enter by either of its keys.
std::optional<engine::KeyPress> KeyPressOf(const SDL_Keysym& key);

}  // namespace sdl
