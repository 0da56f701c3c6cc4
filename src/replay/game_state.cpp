/*
 * Turns the running game into JSON for the replay's dump, and turns board cells and button paths
 * into screen points. GameState reads the entity contexts, the clock and the preferences, but
 * takes the hint from the scene objects, so the hint is reported as it is drawn. UiState walks the
 * scene tree and AudioState asks the audio manager. CellCenter and ButtonCenter work in the other
 * direction, from a script's terms to pixels, and give an error when there is no such point to
 * press. Nothing is remembered between calls, so each result describes the moment of its call.
 */
#include "replay/game_state.h"

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/ui.h"
#include "game/board/views/hint_mark_view.h"
#include "game/config/scriptable_game_config.h"

namespace replay {
namespace {

using slidelab::BoardStatus;

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// new scene type. A value outside the cases ends as UNKNOWN.
const char* SceneName(slidelab::SceneType type) {
  switch (type) {
    case slidelab::SceneType::MENU:
      return "MENU";
    case slidelab::SceneType::LAB:
      return "LAB";
    case slidelab::SceneType::LEVEL:
      return "LEVEL";
    case slidelab::SceneType::GAME:
      return "GAME";
    case slidelab::SceneType::SPLASH:
      return "SPLASH";
  }
  return "UNKNOWN";
}

const char* StatusName(BoardStatus::State state) {
  switch (state) {
    case BoardStatus::State::STARTED:
      return "STARTED";
    case BoardStatus::State::PLAYING:
      return "PLAYING";
    case BoardStatus::State::COMPLETED:
      return "COMPLETED";
  }
  return "UNKNOWN";
}

// The window's numeric value is the index, so the names must stand in the enum's order: 2 gives
// PAUSE and 8 gives ALERT_QUIT. Any other value gives null, and GameState then writes the bare
// number. Adding a name means raising the bound of 9 as well.
const char* WindowName(slidelab::PopupWindowComponent::Window window) {
  static const char* names[] = {"LEVEL_COMPLETE", "SETTINGS", "PAUSE",     "ALERT",     "NEW_ITEM",
                                "BUY_TIPS",       "USE_TIPS", "BEST_MOVE", "ALERT_QUIT"};
  const auto v = static_cast<int>(window);
  return v >= 0 && v < 9 ? names[v] : nullptr;
}

// The board cell under a drawn object, from where it stands on the screen.
slidelab::CellPair CellUnder(const engine::SceneObject& board, const engine::SceneObject& object) {
  const float w = slidelab::ScriptableGameConfig::kTileWidth;
  // In the board's own space its placement on the screen drops out, and cell centres lie at whole
  // multiples of the tile width. Rounding picks the nearest cell: 2.4 widths gives 2, 2.6 gives 3.
  const engine::Vec3 local = board.InverseTransformPoint(object.position());
  return {static_cast<int>(std::lround(local.x / w)), static_cast<int>(std::lround(local.y / w))};
}

// Which way the arrow points on the board, from its head to the ring it starts in.
const char* Pointing(const engine::SceneObject& board, const engine::SceneObject& ring,
                     const engine::SceneObject& head) {
  const engine::Vec3 from = board.InverseTransformPoint(ring.position());
  const engine::Vec3 to = board.InverseTransformPoint(head.position());
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // The difference runs from the ring to the head, and only its larger part counts: dx = -3 with
  // dy = 1 gives left. A tie is settled by the vertical part.
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? "right" : "left";
  return dy > 0 ? "up" : "down";
}

// The hint's mark as it is drawn: the character in its ring, the cell of its stop and the
// way the arrow points; null when no mark shows.
nlohmann::ordered_json HintState(engine::Engine& engine, slidelab::Contexts& c) {
  const engine::SceneObject* board = engine.Find("Board");
  for (const auto* mark : engine.FindObjectsOfType<slidelab::HintMarkView>()) {
    // A mark that lacks one of its three objects is passed over. The first complete one is
    // returned, so at most one hint is reported.
    if (!board || !mark->ring || !mark->stop || !mark->head) continue;
    const slidelab::CellPair cell = CellUnder(*board, *mark->ring);
    // Stays null when no player entity with an asset stands on the ring's cell. The loop does not
    // stop at a match, so the last matching entity decides.
    nlohmann::ordered_json character = nullptr;
    for (slidelab::GameEntity* e : c.game.GetEntities()) {
      if (e->hasPlayer() && e->hasTile() && e->tile().value == cell && e->hasAsset()) {
        character = e->asset().value;
      }
    }
    const slidelab::CellPair to = CellUnder(*board, *mark->stop);
    return {{"character", character},
            {"cell", {cell.x, cell.y}},
            {"to", {to.x, to.y}},
            {"direction", Pointing(*board, *mark->ring, *mark->head)}};
  }
  return nullptr;
}

}  // namespace

// The reverse of CellUnder, carried on through the main camera to pixels. The cell is not compared
// with the board's size, so a cell beyond the edge also gives a point.
engine::Result<engine::Vec2> CellCenter(const engine::Engine& engine, int x, int y) {
  const engine::SceneObject* board = engine.Find("Board");
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (!board || !camera) return engine::Error{"there is no board on the screen"};
  const float w = slidelab::ScriptableGameConfig::kTileWidth;
  const engine::Vec3 world =
      board->TransformPoint({w * static_cast<float>(x), w * static_cast<float>(y), 0});
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  return engine::Vec2{screen.x, screen.y};
}

engine::Result<engine::Vec2> ButtonCenter(const engine::Engine& engine, std::string_view path) {
  const engine::SceneObject* object = engine.FindByPath(path);
  const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return engine::Error{"no button " + std::string(path)};
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are taken as diagonal opposites, so their mean is the centre: (100, 200) and
  // (300, 260) give (200, 230).
  engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  const auto* canvas = object->GetComponentInParent<engine::Canvas>();
  // Only a world-space canvas has corners in world units that need the camera. For other canvases
  // the corners are used as pixels directly.
  if (canvas && canvas->renderMode == engine::Canvas::RenderMode::WorldSpace) {
    if (const engine::Camera* camera = engine::Camera::Main(engine)) {
      centre = camera->WorldToScreenPoint(centre);
    }
  }
  // Finding the object by its path is not enough: another button may lie over its centre. The
  // button hit at that point must belong to this very object, or a press would go elsewhere.
  const engine::Button* button = engine.ButtonAt(centre.xy());
  if (!button || &button->gameObject() != object) {
    return engine::Error{"the button " + std::string(path) + " cannot be pressed"};
  }
  return centre.xy();
}

// The top-level keys are written on every call, in this order, with null for what the game does
// not have at the moment. Readers can therefore rely on the keys being there.
nlohmann::ordered_json GameState(engine::Engine& engine, slidelab::Contexts& c) {
  using nlohmann::ordered_json;
  ordered_json out;
  out["scene"] = c.scene.hasScene() ? ordered_json(SceneName(c.scene.scene().sceneType)) : nullptr;
  out["frame"] = engine.time().frameCount();
  // Rounded to whole microseconds: 0.0166666675 is written as 0.016667.
  out["time"] = std::round(engine.time().timeAsDouble() * 1e6) / 1e6;
  slidelab::GameEntity* levelEntity = c.game.levelEntity();
  out["level"] = levelEntity ? ordered_json(slidelab::ToInt(levelEntity->level().value)) : nullptr;
  slidelab::GameEntity* board = c.game.boardEntity();
  out["boardStatus"] = board && board->hasBoardStatus()
                           ? ordered_json(StatusName(board->boardStatus().state))
                           : nullptr;
  if (c.gameScore.hasScore()) {
    out["score"] = {{"currentMove", c.gameScore.score().currentMove},
                    {"bestMove", c.gameScore.score().bestMove}};
  } else {
    out["score"] = nullptr;
  }

  ordered_json pieces = ordered_json::array();
  for (slidelab::GameEntity* e : c.game.GetEntities()) {
    if (!e->isPiece()) continue;
    ordered_json piece;
    piece["asset"] = e->hasAsset() ? e->asset().value : std::string();
    // Unlike the top-level keys, tile and position are left out when the entity has no such
    // component, while a missing asset becomes an empty text.
    if (e->hasTile()) piece["tile"] = {e->tile().value.x, e->tile().value.y};
    if (e->hasPosition()) piece["position"] = {e->position().value.x, e->position().value.y};
    pieces.push_back(piece);
  }
  out["pieces"] = pieces;
  out["hint"] = HintState(engine, c);

  ordered_json popups = ordered_json::array();
  for (slidelab::PopupEntity* e : c.popup.GetEntities()) {
    ordered_json popup;
    if (e->hasPopupWindow()) {
      const char* name = WindowName(e->popupWindow().value);
      popup["window"] =
          name ? ordered_json(name) : ordered_json(static_cast<int>(e->popupWindow().value));
    } else {
      popup["window"] = nullptr;
    }
    // Popups already marked as destroyed are listed too, and this flag tells them apart.
    popup["destroyed"] = e->isDestroyed();
    popups.push_back(popup);
  }
  out["popups"] = popups;
  out["prefs"] = engine.prefs().Entries();

  return out;
}

nlohmann::ordered_json UiState(const engine::Engine& engine) {
  using nlohmann::ordered_json;
  ordered_json ui = ordered_json::array();
  // Visits a parent before its children, and passes itself along because a lambda cannot refer to
  // itself by name. An inactive or destroyed object ends the walk for everything below it.
  auto visit = [&ui](const engine::SceneObject& object, auto& self) -> void {
    if (!object.activeSelf() || object.isDestroyed()) return;
    const auto* button = object.GetComponent<engine::Button>();
    const auto* label = object.GetComponent<engine::TextLabel>();
    if (button || label) {
      ordered_json entry;
      entry["path"] = object.path();
      // An object's own label comes before one further down. A button whose label sits in an
      // active child yields two entries: the button with that text, then the label itself.
      if (label) {
        entry["text"] = label->text;
      } else {
        // A button's text is that of its first label.
        const auto* inner = object.GetComponentInChildren<engine::TextLabel>();
        entry["text"] = inner ? ordered_json(inner->text) : nullptr;
      }
      entry["button"] = button != nullptr;
      // Looks at the button's own flags only. Whether something covers it is tested by
      // ButtonCenter, not here.
      entry["pressable"] = button && button->interactable && button->enabled;
      ui.push_back(entry);
    }
    for (const engine::SceneObject* child : object.children()) self(*child, self);
  };
  for (const engine::SceneObject* root : engine.roots()) visit(*root, visit);
  return ui;
}

nlohmann::ordered_json AudioState(engine::Engine& engine, const std::vector<std::string>& sounds) {
  using nlohmann::ordered_json;
  const engine::AudioManager& audio = engine.audio();
  // Keeps a setting without a value (null) distinct from one that is off (false).
  auto optional = [](std::optional<bool> value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
  };
  ordered_json out;
  out["music"] =
      audio.currentMusic().empty() ? ordered_json(nullptr) : ordered_json(audio.currentMusic());
  out["musicMuted"] = optional(audio.musicMuted());
  out["mixerMuted"] = optional(audio.mixerMuted());
  out["sounds"] = sounds;
  return out;
}

}  // namespace replay
