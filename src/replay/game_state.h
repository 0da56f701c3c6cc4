#pragma once

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/result.h"
#include "game/frame/contexts/contexts.h"

namespace replay {

// The game as the replay's dump shows it, less the log and the events: `scene`, `frame`,
// `time`, `level`, `boardStatus`, `score`, `pieces`, `hint`, `popups` and `prefs`.
nlohmann::ordered_json GameState(engine::Engine& engine, slidelab::Contexts& contexts);

// The screen point (pixels, origin bottom-left) of the centre of a board cell; an error
// without a board.
engine::Result<engine::Vec2> CellCenter(const engine::Engine& engine, int x, int y);

}  // namespace replay
