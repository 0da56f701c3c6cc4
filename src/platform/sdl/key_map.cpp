/*
 * Translates SDL key symbols into the engine's keys; a key outside the switch gives no press at
 * all.
 */
#include "platform/sdl/key_map.h"

namespace sdl {

std::optional<engine::KeyPress> KeyPressOf(const SDL_Keysym& key) {
  using engine::Key;
  Key k;
  switch (key.sym) {
    case SDLK_LEFT:
      k = Key::Left;
      break;
    case SDLK_RIGHT:
      k = Key::Right;
      break;
    case SDLK_UP:
      k = Key::Up;
      break;
    case SDLK_DOWN:
      k = Key::Down;
      break;
    case SDLK_TAB:
      k = Key::Tab;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      k = Key::Enter;
      break;
    case SDLK_SPACE:
      k = Key::Space;
      break;
    case SDLK_u:
      k = Key::U;
      break;
    case SDLK_z:
      k = Key::Z;
      break;
    case SDLK_r:
      k = Key::R;
      break;
    case SDLK_h:
      k = Key::H;
      break;
    default:
      return std::nullopt;
  }
  // Both masks cover the left and the right key, so either one counts. Other modifiers, such as
  // Alt, are ignored and do not block the press.
  return engine::KeyPress{k, (key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0};
}

}  // namespace sdl
