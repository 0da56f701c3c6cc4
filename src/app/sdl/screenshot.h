#pragma once

#include <filesystem>

#include "engine/result.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/replay.h"

namespace app {

// The replay's last frame drawn by the window's renderer off screen (SDL's offscreen video
// driver, software renderer), at the replay's screen size, with the fonts in backendAssets.
// A missing sprite or font is logged there, or without a log on standard error.
engine::Result<std::unique_ptr<sdl::SdlPlatform>> DrawOffscreen(
    replay::Replay& game, const std::filesystem::path& backendAssets, engine::Log* log);
// The same, saved as PNG.
engine::Status SaveScreenshot(replay::Replay& game, const std::filesystem::path& backendAssets,
                              const std::filesystem::path& file);

// Where the window's backend finds sprites, sounds and fonts: the game's resource folders
// and the backend's own assets (the build's, or the installed ones).
std::vector<std::filesystem::path> BackendRoots(const engine::Resources& resources,
                                                const std::filesystem::path& backendAssets);

}  // namespace app
