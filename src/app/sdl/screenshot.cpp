/*
 * Draws a replay's last draw list with the window's renderer, off screen, and can save the
 * picture. DrawOffscreen makes a platform for this one frame and hands it to its caller, still
 * holding what was drawn; SaveScreenshot builds on it and drops the platform after saving.
 */
#include "app/sdl/screenshot.h"

namespace app {

std::vector<std::filesystem::path> BackendRoots(const engine::Resources& resources,
                                                const std::filesystem::path& backendAssets) {
  // A copy, so the game's own list of folders does not gain the backend's.
  auto roots = resources.roots();
  roots.push_back(backendAssets);
  return roots;
}

engine::Result<std::unique_ptr<sdl::SdlPlatform>> DrawOffscreen(
    replay::Replay& game, const std::filesystem::path& backendAssets, engine::Log* log) {
  const engine::DrawList& list = game.platform().lastDrawList();
  sdl::WindowOptions options;
  options.offscreen = true;
  // A draw list without a size, with 0 for width or height, falls back to the engine's screen.
  options.width = list.screenWidth > 0 ? list.screenWidth : game.engine().screen().width();
  options.height = list.screenHeight > 0 ? list.screenHeight : game.engine().screen().height();
  options.resourceRoots = BackendRoots(game.engine().resources(), backendAssets);
  auto platform = sdl::SdlPlatform::Create(options);
  if (!platform) return engine::Error{"cannot draw off screen: " + platform.error()};
  (*platform)->SetLog(log);
  (*platform)->Present(list);
  return platform;
}

engine::Status SaveScreenshot(replay::Replay& game, const std::filesystem::path& backendAssets,
                              const std::filesystem::path& file) {
  auto platform = DrawOffscreen(game, backendAssets, nullptr);
  if (!platform) return engine::Error{platform.error()};
  return (*platform)->SaveScreenshot(file);
}

}  // namespace app
