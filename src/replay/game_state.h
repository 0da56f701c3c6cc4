#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/result.h"
#include "game/frame/contexts/contexts.h"

namespace replay {

// The game as the replay's dump shows it, less the log and the events: `scene`, `frame`,
// `time`, `level`, `boardStatus`, `score`, `pieces`, `hint`, `popups` and `prefs`.
nlohmann::ordered_json GameState(engine::Engine& engine, slidelab::Contexts& contexts);

// Every active button and text label of the scene in drawing order, with its path (as
// `click` takes it), its text and whether it can be pressed.
nlohmann::ordered_json UiState(const engine::Engine& engine);

// The music playing, both mute settings and the sound effects played (`sounds`, in order).
nlohmann::ordered_json AudioState(engine::Engine& engine, const std::vector<std::string>& sounds);

// The screen point (pixels, origin bottom-left) of the centre of a board cell; an error
// without a board.
engine::Result<engine::Vec2> CellCenter(const engine::Engine& engine, int x, int y);

// Where a finger presses the button at PATH (pixels, origin bottom-left): its centre, when a
// press there reaches that button; an error otherwise.
engine::Result<engine::Vec2> ButtonCenter(const engine::Engine& engine, std::string_view path);

}  // namespace replay
