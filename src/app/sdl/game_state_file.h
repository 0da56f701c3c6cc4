#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/result.h"

namespace app {

// The board as a test that drives the window sees it: scene, move count, every piece with
// its cell and where its centre is in the window, and every button a press would reach with
// where to press it (points from the top-left corner, as a pointer tool wants them). Written to a
// temporary file and renamed, so a reader never sees half of it.
engine::Status WriteGameState(engine::Engine& engine, engine::Vec2 pixelsPerPoint,
                              const std::filesystem::path& file);

}  // namespace app
