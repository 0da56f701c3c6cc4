#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace sdltest {

// Flat-coloured board sprites, so that a pixel tells which piece is drawn there.
inline const std::string kFixtureAssets = std::string(SLIDELAB_TEST_DATA_DIR) + "/sdl";

inline engine::Color Rgb(int r, int g, int b) {
  return engine::Color::FromRGBA8(r, g, b);
}

// Colours within one step of 8 bits per channel.
inline bool Near(engine::Color a, engine::Color b) {
  const float e = 1.5f / 255;
  return std::abs(a.r - b.r) <= e && std::abs(a.g - b.g) <= e && std::abs(a.b - b.b) <= e;
}

inline std::string Hex(engine::Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

// The replay's game, played headless, drawn by the window's renderer off screen.
struct OffscreenGame {
  explicit OffscreenGame(replay::ReplayOptions options) : game(std::move(options)) {}

  void Play(const std::string& script) {
    auto lines = replay::ParseScript(script);
    ASSERT_TRUE(lines) << lines.error();
    auto run = game.Run(*lines);
    ASSERT_TRUE(run) << run.error();
  }

  // Draws the last frame; the platform stays for reading it back.
  sdl::Frame Draw(std::vector<std::filesystem::path> extraRoots = {}) {
    if (!platform) {
      sdl::WindowOptions options;
      options.offscreen = true;
      options.width = game.engine().screen().width();
      options.height = game.engine().screen().height();
      options.resourceRoots = std::move(extraRoots);
      for (const auto& root : game.engine().resources().roots())
        options.resourceRoots.push_back(root);
      options.resourceRoots.emplace_back(SLIDELAB_BUILD_ASSETS_DIR);
      auto made = sdl::SdlPlatform::Create(options);
      EXPECT_TRUE(made) << made.error();
      if (!made) return {};
      platform = std::move(*made);
      platform->SetLog(&game.engine().log());
    }
    platform->Present(game.platform().lastDrawList());
    auto frame = platform->ReadFrame();
    EXPECT_TRUE(frame) << frame.error();
    return frame ? *frame : sdl::Frame{};
  }

  // The centre of a board cell in the frame (from the top-left corner).
  std::pair<int, int> CellPixel(int x, int y) {
    auto at = game.CellCenter(x, y);
    EXPECT_TRUE(at) << at.error();
    const int height = game.engine().screen().height();
    return {static_cast<int>(at->x), height - 1 - static_cast<int>(at->y)};
  }

  replay::Replay game;
  std::unique_ptr<sdl::SdlPlatform> platform;
};

}  // namespace sdltest
