// Every sprite the scenes and templates name, with its design size. Each one is the file
// sprites/<name>.svg among the resources.

#include <string>

#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

// Board sprites are drawn at 64 pixels to a cell of 0.625 units.
constexpr float kBoardPixelsPerUnit = 102.4f;
// Interface sprites are sized by the rectangle they sit on.
constexpr float kUiPixelsPerUnit = 100.0f;

// The two fields after the name are both int, so swapping them compiles without complaint: width
// comes first, as in the upright background's 1080 by 1920. The name points to a string literal,
// which lives as long as the program, so a row owns nothing.
struct SpriteEntry {
  const char* name;
  int width;
  int height;
};

// All rows here are 64 by 64, which at 102.4 pixels per unit gives 64 / 102.4 = 0.625 units,
// exactly one cell. A row 128 pixels wide would span 1.25 units and cover two cells. The array
// takes its length from its rows, so a new sprite needs no count changed.
constexpr SpriteEntry kBoardSprites[] = {
    {"decocube-1", 64, 64},      {"decocube-2", 64, 64},
    {"decocube-curve", 64, 64},  {"decocube-curve-2", 64, 64},
    {"obstacle-l1", 64, 64},     {"obstacle-l2", 64, 64},
    {"obstacle-l3", 64, 64},     {"obstacle-l4", 64, 64},
    {"obstacle-single", 64, 64}, {"player-c", 64, 64},
    {"player-h", 64, 64},        {"player-n", 64, 64},
    {"player-o", 64, 64},        {"player-s", 64, 64},
    {"end-c", 64, 64},           {"end-h", 64, 64},
    {"end-n", 64, 64},           {"end-o", 64, 64},
    {"end-s", 64, 64},           {"overlay-gradient", 64, 64},
    {"board-band", 64, 64},      {"hint-ring", 64, 64},
    {"select-ring", 64, 64},     {"hint-stop", 64, 64},
    {"hint-arrow-head", 64, 64}, {"hint-arrow-shaft", 64, 64},
};

// Scenes ask for these by the same text, for example "bg-lab" and "splash" in the splash scene,
// and the compiler does not tie the two together: renaming a row means renaming its uses.
constexpr SpriteEntry kUiSprites[] = {
    {"bg-lab", 1080, 1920},
    {"bg-board", 1080, 1920},
    {"logo", 800, 300},
    {"splash", 600, 600},
    {"mascot-idle", 300, 360},
    {"mascot-wave", 300, 360},
    {"mascot-cheer", 300, 360},
    {"btn-primary", 480, 144},
    {"btn-primary-pressed", 480, 144},
    {"btn-secondary", 480, 144},
    {"btn-round", 144, 144},
    {"icon-pause", 96, 96},
    {"icon-tips", 96, 96},
    {"icon-reset", 96, 96},
    {"icon-undo", 96, 96},
    {"icon-back", 96, 96},
    {"icon-settings", 96, 96},
    {"icon-play", 96, 96},
    {"icon-close", 96, 96},
    {"icon-music-on", 96, 96},
    {"icon-music-off", 96, 96},
    {"icon-next", 96, 96},
    {"icon-lab", 96, 96},
    {"icon-menu", 96, 96},
    {"icon-feedback", 96, 96},
    {"icon-rate", 96, 96},
    {"icon-privacy", 96, 96},
    {"window-card", 900, 1000},
    {"toggle-on", 200, 100},
    {"toggle-off", 200, 100},
    {"paper-card-holes", 360, 50},
    {"paper-card-lines", 900, 660},
    {"paper-card-overlay", 900, 1300},
    {"level-row", 820, 180},
    {"row-play-new", 160, 160},
    {"row-play-finish", 160, 160},
    {"row-best-mark", 64, 64},
    {"ui-dot", 64, 64},
    {"element-c", 96, 96},
    {"element-h", 96, 96},
    {"element-n", 96, 96},
    {"element-o", 96, 96},
    {"element-s", 96, 96},
    {"monster-card", 300, 380},
    {"monster-frame", 300, 380},
    {"monster-lock", 300, 380},
    {"monster-remark", 64, 64},
    {"monster-unknown", 220, 220},
    {"monster-o2", 220, 220},
    {"monster-o4", 220, 220},
    {"monster-h2", 220, 220},
    {"monster-h2o", 220, 220},
    {"monster-hnco", 220, 220},
    {"monster-co", 220, 220},
    {"monster-co2", 220, 220},
    {"monster-ch4", 220, 220},
    {"monster-c2h6", 220, 220},
    {"monster-n2", 220, 220},
    {"monster-n2o", 220, 220},
    {"monster-h4o", 220, 220},
    {"monster-nh3", 220, 220},
    {"monster-hno3", 220, 220},
    {"monster-so3", 220, 220},
    {"monster-h2s", 220, 220},
    {"monster-s4n4", 220, 220},
    {"monster-c2h6o", 220, 220},
    {"monster-h3no4", 220, 220},
    {"monster-h2so4", 220, 220},
    {"consent-icon", 200, 200},
    {"house-ad", 1080, 1920},
    {"house-ad-logo", 800, 300},
    {"house-ad-board", 1000, 800},
    {"house-ad-play", 440, 150},
    {"icon-app", 512, 512},
};

}  // namespace

// The table that holds a row decides its scale, so moving a row from one table to the other
// changes its size in units: 64 pixels are 0.625 units from the first and 0.64 from the second. No
// name occurs in both tables, so neither loop registers a name the other has used.
void RegisterSprites(engine::Engine& engine) {
  auto& resources = engine.resources();
  for (const auto& entry : kBoardSprites) {
    // The name is passed twice, as the key for lookups and as the sprite's own name.
    resources.RegisterSprite(
        entry.name, engine::Sprite{entry.name, entry.width, entry.height, kBoardPixelsPerUnit});
  }
  for (const auto& entry : kUiSprites) {
    resources.RegisterSprite(
        entry.name, engine::Sprite{entry.name, entry.width, entry.height, kUiPixelsPerUnit});
  }
}

}  // namespace slidelab::scenes
