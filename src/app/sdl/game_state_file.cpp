/*
 * Writes a snapshot of the running game as JSON for a reader outside the process. It collects
 * values from the shared Contexts and the engine's scene tree, then lays the text out by hand and
 * replaces the file in one step. Positions are turned from screen pixels, counted from the bottom,
 * into window points counted from the top. A missing scene or score is written as null, and the
 * snapshot goes on.
 */
#include "app/sdl/game_state_file.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/atomic_file.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"
#include "replay/game_state.h"

namespace app {

engine::Status WriteGameState(engine::Engine& engine, engine::Vec2 pixelsPerPoint,
                              const std::filesystem::path& file) {
  using nlohmann::json;
  slidelab::Contexts& c = slidelab::Contexts::sharedInstance();
  json state;
  state["frame"] = engine.time().frameCount();
  state["scene"] = c.scene.hasScene() ? json(static_cast<int>(c.scene.scene().sceneType)) : json();
  state["screen"] = {engine.screen().width(), engine.screen().height()};
  state["currentMove"] = c.gameScore.hasScore() ? json(c.gameScore.score().currentMove) : json();
  // Either of these may be null; the pieces are then listed with their cells but without a window
  // position.
  const engine::SceneObject* board = engine.Find("Board");
  const engine::Camera* camera = engine::Camera::Main(engine);
  const float height = static_cast<float>(engine.screen().height());
  json pieces = json::array();
  for (slidelab::GameEntity* e : c.game.GetEntities()) {
    // Entities that are no piece, or have no cell yet, are left out, because tile() is read below.
    if (!e->isPiece() || !e->hasTile()) continue;
    json piece;
    piece["asset"] = e->hasAsset() ? e->asset().value : std::string();
    const auto tile = e->tile().value;
    piece["tile"] = {tile.x, tile.y};
    if (board && camera) {
      const float w = slidelab::ScriptableGameConfig::kTileWidth;
      // Cells lie one tile width apart in the board's own space, so cell (2, 1) is at (2w, w, 0)
      // there. TransformPoint then follows wherever the board has been moved or scaled.
      const engine::Vec3 at = camera->WorldToScreenPoint(board->TransformPoint(
          {w * static_cast<float>(tile.x), w * static_cast<float>(tile.y), 0}));
      // The vertical axis is flipped before scaling: with a height of 1920 and 2 pixels per point,
      // a y of 1820 becomes (1920 - 1820) / 2 = 50 points from the top.
      piece["window"] = {at.x / pixelsPerPoint.x, (height - at.y) / pixelsPerPoint.y};
    }
    pieces.push_back(piece);
  }
  state["pieces"] = pieces;
  // Every button a press would reach, with where to press it.
  json buttons = json::array();
  // A lambda cannot name itself, so it is passed along as self to walk the tree, each parent
  // before its children.
  auto visit = [&](const engine::SceneObject& object, auto& self) -> void {
    // Stops the whole branch, since nothing below an inactive object is active in the hierarchy.
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    if (object.GetComponent<engine::Button>()) {
      // A button for which no centre is found is left out of the list.
      if (const auto at = replay::ButtonCenter(engine, object.path())) {
        buttons.push_back(
            {{"path", object.path()},
             {"window", {at->x / pixelsPerPoint.x, (height - at->y) / pixelsPerPoint.y}}});
      }
    }
    for (const engine::SceneObject* child : object.children()) self(*child, self);
  };
  for (const engine::SceneObject* root : engine.roots()) visit(*root, visit);

  // One piece and one button a line, so that a shell test can pick one out.
  std::string text = "{\n";
  // Fixes the order of the fields; dump() without an indent keeps each value on its line.
  for (const char* key : {"frame", "scene", "screen", "currentMove"}) {
    text += "  \"" + std::string(key) + "\": " + state[key].dump() + ",\n";
  }
  const auto list = [&text](const char* key, const json& items, const char* after) {
    text += "  \"" + std::string(key) + "\": [\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
      // JSON allows no comma after the last item, so only the earlier ones get one.
      text += "    " + items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
    }
    text += std::string("  ]") + after;
  };
  list("pieces", pieces, ",\n");
  list("buttons", buttons, "\n}\n");
  if (auto written = engine::WriteFileAtomically(file, text); !written) {
    return engine::Error{"cannot write the state file: " + written.error()};
  }
  return {};
}

}  // namespace app
