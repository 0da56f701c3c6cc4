#pragma once

#include <filesystem>

namespace app {

// Where the game's own resources are, when no --assets folder is given.
struct AssetFolders {
  // Levels, templates, sprites, sounds and texts.
  std::filesystem::path game;
  // What the window's backend adds: the fonts.
  std::filesystem::path backend;
};

// Beside an installed program, its prefix's share/slidelab holds both, wherever the prefix
// has been moved; any other program (one run from its build folder) uses the source tree's
// assets and the build's own.
AssetFolders FindAssetFolders(const std::filesystem::path& program);

// The same for the running program (/proc/self/exe); the build's folders when it cannot
// be read.
AssetFolders OwnAssetFolders();

}  // namespace app
