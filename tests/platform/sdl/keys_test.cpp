// The desktop keyboard as the game gets it: SDL key events through the window's event loop.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using engine::Key;
using engine::KeyPress;

// Value-initialising the event leaves its unset fields at zero. The defaults give a fresh press
// with no modifier, so a case names just what differs from that.
SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

TEST(SdlKeys, MapTheGamesKeysWithTheirModifiersOnceEachWhileNoFieldTakesText) {
  sdl::WindowOptions options;
  options.offscreen = true;
  auto made = sdl::SdlPlatform::Create(options);
  ASSERT_TRUE(made) << made.error();
  sdl::SdlPlatform& platform = **made;

  struct Case {
    const char* name;
    SDL_Event event;
    bool typing;
    // Empty when the event must give no key press at all.
    std::optional<KeyPress> expected;
  };
  // After the key, KeyPress takes shift and then ctrl: KMOD_LSHIFT with tab expects {Tab, true},
  // and KMOD_RCTRL with z expects {Z, false, true}.
  const Case cases[] = {
      {"left", KeyDown(SDLK_LEFT), false, KeyPress{Key::Left}},
      {"right", KeyDown(SDLK_RIGHT), false, KeyPress{Key::Right}},
      {"up", KeyDown(SDLK_UP), false, KeyPress{Key::Up}},
      {"down", KeyDown(SDLK_DOWN), false, KeyPress{Key::Down}},
      {"tab", KeyDown(SDLK_TAB), false, KeyPress{Key::Tab}},
      {"shift+tab", KeyDown(SDLK_TAB, KMOD_LSHIFT), false, KeyPress{Key::Tab, true}},
      {"enter", KeyDown(SDLK_RETURN), false, KeyPress{Key::Enter}},
      {"keypad enter", KeyDown(SDLK_KP_ENTER), false, KeyPress{Key::Enter}},
      {"space", KeyDown(SDLK_SPACE), false, KeyPress{Key::Space}},
      {"u", KeyDown(SDLK_u), false, KeyPress{Key::U}},
      {"ctrl+z", KeyDown(SDLK_z, KMOD_RCTRL), false, KeyPress{Key::Z, false, true}},
      {"r", KeyDown(SDLK_r), false, KeyPress{Key::R}},
      {"h", KeyDown(SDLK_h), false, KeyPress{Key::H}},
      {"a key the game does not use", KeyDown(SDLK_q), false, std::nullopt},
      // Held down, an arrow would slide one character after another.
      {"a repeat", KeyDown(SDLK_LEFT, KMOD_NONE, true), false, std::nullopt},
      {"u while a field takes text", KeyDown(SDLK_u), true, std::nullopt},
      {"an arrow while a field takes text", KeyDown(SDLK_LEFT), true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TextInputFocus field{{0, 0, 100, 40}, ""};
    platform.SetTextInput(c.typing ? &field : nullptr);
    // SDL_PushEvent takes a pointer to a non-const event, and the case is const, so a copy is
    // pushed. It returns 1 when the event was queued, and 0 when a filter dropped it.
    SDL_Event event = c.event;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // New for each case, so keys from an earlier case cannot be counted here.
    engine::FrameInput input;
    platform.PollInput(input);
    EXPECT_FALSE(input.backKeyDown);
    if (c.expected) {
      // Stops the test on an empty list, where front() would be undefined, and on a press reported
      // twice.
      ASSERT_EQ(input.keys.size(), 1u);
      EXPECT_EQ(input.keys.front(), *c.expected);
    } else {
      EXPECT_TRUE(input.keys.empty());
    }
  }
  // The last field went out of scope with its loop iteration, so the platform is told that none
  // takes text.
  platform.SetTextInput(nullptr);
}

}  // namespace
